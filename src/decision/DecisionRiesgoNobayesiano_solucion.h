#pragma once

#include "decision/DecisionRiesgoNobayesiano.h"
#include "decision/PagedReportWindow.h"

namespace tremio::decision {

class DecisionRiesgoNobayesiano_solucion : public PagedReportWindow {
public:
    static constexpr char kName[] = "DecisionRiesgoNobayesiano_solucion";

    explicit DecisionRiesgoNobayesiano_solucion(Navigator& navigator);

private:
    PagedReport solve() const override;
    Arrows arrowsOn(int page) const override;

    const DecisionRiesgoNobayesiano& data_;
    QWidget* const Back1 = backArrow("Back1", "Criterio de La Dominancia Simple");
    QWidget* const back2 = backArrow("back2", "Criterio de la Dominancia Estocastica");
    QWidget* const forward1 = forwardArrow("forward1", "Criterio de La Dominancia Estocastica");
    QWidget* const forward2 = forwardArrow("forward2", "Criterio del Valor Medio");
};

}  // namespace tremio::decision
