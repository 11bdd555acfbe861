#include "layout/Distribucion_Cargadistancia_Solucion.h"

namespace tremio::layout {

Distribucion_Cargadistancia_Solucion::Distribucion_Cargadistancia_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Análisis Carga-Distancia"},
                               .back = {"Image5", Distribucion_CargaDistancia::kName}}),
      data_(navigator.window<Distribucion_CargaDistancia>()) {}

void Distribucion_Cargadistancia_Solucion::Form_Activate() {
    showReport([this](Medium medium) { return loadDistanceReport(data_.title(), data_.problem(), medium); });
}

}  // namespace tremio::layout
