#include "selection/Selec_Van_Solucion.h"

#include "selection/model/ComparisonReports.h"

namespace tremio::selection {

Selec_Van_Solucion::Selec_Van_Solucion(Navigator& navigator)
    : ComparisonWindow(navigator, kName, {"Label1", "Criterio del VAN"}, "CRITERIO DEL VAN ",
                       navigator.window<Selec_Van>()),
      data_(navigator.window<Selec_Van>()) {}

void Selec_Van_Solucion::writeBody(Report& report, Medium /*medium*/) const {
    const InvestmentProblem problem = data_.problem();
    writeAppraisal(report, problem, appraise(problem));
}

}  // namespace tremio::selection
