#include "layout/Distribucion_Cargadistancia_Solucion.h"

namespace tremio::layout {

Distribucion_Cargadistancia_Solucion::Distribucion_Cargadistancia_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Análisis Carga-Distancia"},
                               .back = {"Image5", Distribucion_CargaDistancia::kName}}),
      data_(navigator.window<Distribucion_CargaDistancia>()) {}

Report Distribucion_Cargadistancia_Solucion::reportFor(Medium medium) const {
    return loadDistanceReport(data_.title(), data_.problem(), medium);
}

}  // namespace tremio::layout
