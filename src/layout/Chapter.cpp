#include "layout/Chapter.h"

#include "layout/Distribucion_Cargadistancia_Solucion.h"
#include "layout/Distribucion_Equilibrado_Solucion.h"

namespace tremio::layout {

void registerWindows(Navigator& navigator) {
    navigator.add<Distribucion_CargaDistancia, Distribucion_Cargadistancia_Solucion>();
    navigator.add<Distribucion_Equlibrado, Distribucion_Equilibrado_Solucion>();
}

}  // namespace tremio::layout
