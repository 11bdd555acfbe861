#include "location/Localizacion_PF_Solucion.h"

namespace tremio::location {

Localizacion_PF_Solucion::Localizacion_PF_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Localización por Ponderación de Factores"},
                               .back = {"volver", Localizacion_PF::kName}}),
      data_(navigator.window<Localizacion_PF>()) {}

void Localizacion_PF_Solucion::Form_Activate() {
    factors_ = data_.typedFactors();
    rating_ = rateLocations(data_.problem());
    reportArea->write(ratingReport(data_.title(), factors_, rating_, Medium::Screen));
}

Report Localizacion_PF_Solucion::printout() const {
    return ratingReport(data_.title(), factors_, rating_, Medium::Paper);
}

}  // namespace tremio::location
