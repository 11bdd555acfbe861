#include "selection/Selec_Pond_Solucion.h"

namespace tremio::selection {

Selec_Pond_Solucion::Selec_Pond_Solucion(Navigator& navigator)
    : ComparisonWindow(navigator, kName, {.text = "Criterio de Ponderación de Factores"},
                       "CRITERIO DE PONDERACIÓN DE FACTORES ", navigator.window<Selec_Pond>()),
      data_(navigator.window<Selec_Pond>()) {}

void Selec_Pond_Solucion::writeBody(Report& report, Medium medium) const {
    writeScores(report, data_.typedFactors(), compareScores(data_.problem()), medium);
}

}  // namespace tremio::selection
