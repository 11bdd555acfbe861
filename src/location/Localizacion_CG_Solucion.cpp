#include "location/Localizacion_CG_Solucion.h"

namespace tremio::location {

Localizacion_CG_Solucion::Localizacion_CG_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Localización por CG"},
                               .back = {"volver", Localizacion_CG::kName}}),
      data_(navigator.window<Localizacion_CG>()) {
    followEditsIn(data_);
}

void Localizacion_CG_Solucion::Form_Activate() {
    const std::optional<Fault> fault = data_.checks().fault();
    showReport([&](Medium medium) {
        if (fault) return gravityRefusal(data_.title(), fault->message, medium);
        return gravityReport(data_.title(), data_.typedLocations(), centreOfGravity(data_.problem()), medium);
    });
}

void Localizacion_CG_Solucion::Imprimir_Click() {
    Form_Activate();
    ReportWindow::Imprimir_Click();
}

}  // namespace tremio::location
