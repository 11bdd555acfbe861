#include "productivity/Chapter.h"

#include "productivity/C_Experiencia_Sol.h"
#include "productivity/Productividad_Global_Solucion.h"
#include "productivity/Productividad_Simple_Solucion.h"

namespace tremio::productivity {

void registerWindows(Navigator& navigator) {
    navigator.add<Productividad_Simple, Productividad_Simple_Solucion>();
    navigator.add<Productividad_Global, Productividad_Global_Solucion>();
    navigator.add<C_Experiencia, C_Experiencia_Sol>();
}

}  // namespace tremio::productivity
