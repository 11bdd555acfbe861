#include "decision/DecisionIncertidumbre_solucion.h"

namespace tremio::decision {

DecisionIncertidumbre_solucion::DecisionIncertidumbre_solucion(Navigator& navigator)
    : PagedReportWindow(navigator, kName, "Toma de decisiones en ambiente de incertidumbre",
                        DecisionIncertidumbre::kName),
      data_(navigator.window<DecisionIncertidumbre>()) {}

PagedReport DecisionIncertidumbre_solucion::solve() const {
    return uncertaintyReport(data_.texts(), decideUnderUncertainty(data_.problem()));
}

PagedReportWindow::Arrows DecisionIncertidumbre_solucion::arrowsOn(int page) const {
    const bool hurwiczOffered = pageCount() == 4;
    switch (page) {
        case 0: return {backButton(), forward1};
        case 1: return {Back1, forward2};
        case 2: return hurwiczOffered ? Arrows{Continuar2, Continuar1} : Arrows{NoContinuar};
        default: return {NoContinuar2};
    }
}

}  // namespace tremio::decision
