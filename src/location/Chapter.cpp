#include "location/Chapter.h"

#include "location/Localizacion_CG_Solucion.h"
#include "location/Localizacion_PF_Solucion.h"

namespace tremio::location {

void registerWindows(Navigator& navigator) {
    navigator.add<Localizacion_CG, Localizacion_CG_Solucion, Localizacion_PF, Localizacion_PF_Solucion>();
}

}  // namespace tremio::location
