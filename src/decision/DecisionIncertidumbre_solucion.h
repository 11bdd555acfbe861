#pragma once

#include "decision/DecisionIncertidumbre.h"
#include "decision/PagedReportWindow.h"

namespace tremio::decision {

class DecisionIncertidumbre_solucion : public PagedReportWindow {
public:
    static constexpr char kName[] = "DecisionIncertidumbre_solucion";

    explicit DecisionIncertidumbre_solucion(Navigator& navigator);

private:
    PagedReport solve() const override;
    Arrows arrowsOn(int page) const override;

    static constexpr char kToMaximax[] = "Criterio Maximax u Optimista";
    static constexpr char kToLaplace[] = "Criterio de Laplace, Criterio de savaje";

    const DecisionIncertidumbre& data_;
    QWidget* const Back1 = backArrow("Back1", "Criterio Wald, Maximin o Pesimista");
    QWidget* const Continuar2 = backArrow("Continuar2", kToMaximax);
    QWidget* const NoContinuar = backArrow("NoContinuar", kToMaximax);
    QWidget* const NoContinuar2 = backArrow("NoContinuar2", kToLaplace);
    QWidget* const forward1 = forwardArrow("forward1", kToMaximax);
    QWidget* const forward2 = forwardArrow("forward2", kToLaplace);
    QWidget* const Continuar1 = forwardArrow("Continuar1", "Criterio de Hurwicz");
};

}  // namespace tremio::decision
