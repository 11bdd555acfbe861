#include "decision/DecisionRiesgoNobayesiano_solucion.h"

#include "decision/model/RiskReport.h"

namespace tremio::decision {

DecisionRiesgoNobayesiano_solucion::DecisionRiesgoNobayesiano_solucion(Navigator& navigator)
    : PagedReportWindow(navigator, kName, "Toma de Decisiones en Ambiente de Riesgo", DecisionRiesgoNobayesiano::kName),
      data_(navigator.window<DecisionRiesgoNobayesiano>()) {}

PagedReport DecisionRiesgoNobayesiano_solucion::solve() const {
    const RiskProblem problem = data_.problem();
    return riskReport(data_.title(), problem, decideUnderRisk(problem));
}

PagedReportWindow::Arrows DecisionRiesgoNobayesiano_solucion::arrowsOn(int page) const {
    switch (page) {
        case 0: return {backButton(), forward1};
        case 1: return {Back1, forward2};
        default: return {back2};
    }
}

}  // namespace tremio::decision
