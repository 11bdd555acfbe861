#include "selection/Chapter.h"

#include "selection/Selec_Pond_Solucion.h"
#include "selection/Selec_Van_Solucion.h"
#include "selection/Select_C_Totales_Sol.h"

namespace tremio::selection {

void registerWindows(Navigator& navigator) {
    navigator.add<Selec_Pond, Selec_Pond_Solucion, Selec_Van, Selec_Van_Solucion>();
    navigator.add<Select_C_Totales, Select_C_Totales_Sol, Select_C_Totales_Sol1>();
}

}  // namespace tremio::selection
