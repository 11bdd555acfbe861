#include "productivity/Productividad_Global_Solucion.h"

namespace tremio::productivity {

Productividad_Global_Solucion::Productividad_Global_Solucion(Navigator& navigator)
    : ReportWindow(navigator,
                   {.name = kName,
                    .caption = "Solución",
                    .heading = {.text = "Productividad Global"},
                    .back = {"volver", Productividad_Global::kName}},
                   "SolucionF"),
      data_(navigator.window<Productividad_Global>()) {}

void Productividad_Global_Solucion::Form_Activate() {
    const GlobalProblem problem = data_.problem();
    const GlobalProductivity solution = globalProductivity(problem).value();
    showReport([&](Medium medium) { return globalReport(problem, solution, medium); });
}

}  // namespace tremio::productivity
