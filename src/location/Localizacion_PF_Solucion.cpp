#include "location/Localizacion_PF_Solucion.h"

namespace tremio::location {

Localizacion_PF_Solucion::Localizacion_PF_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Localización por Ponderación de Factores"},
                               .back = {"volver", Localizacion_PF::kName}}),
      data_(navigator.window<Localizacion_PF>()) {}

void Localizacion_PF_Solucion::Form_Activate() {
    const Rating rating = rateLocations(data_.problem());
    showReport([&](Medium medium) { return ratingReport(data_.title(), data_.typedFactors(), rating, medium); });
}

}  // namespace tremio::location
