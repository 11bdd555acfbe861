#include "layout/Distribucion_Equilibrado_Solucion.h"

namespace tremio::layout {

Distribucion_Equilibrado_Solucion::Distribucion_Equilibrado_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Equilibrado de Líneas de Fabricación y Montaje"},
                               .back = {"Image5", Distribucion_Equlibrado::kName}}),
      data_(navigator.window<Distribucion_Equlibrado>()) {}

void Distribucion_Equilibrado_Solucion::Form_Activate() {
    showReport([this](Medium medium) {
        return lineBalancingReport(data_.title(), data_.typedCount(), data_.activities(), medium);
    });
}

}  // namespace tremio::layout
