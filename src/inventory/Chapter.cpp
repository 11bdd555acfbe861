#include "inventory/Chapter.h"

#include "inventory/GI_CEPDescuento_Solucion.h"
#include "inventory/GI_CEPGradual_Solucion.h"
#include "inventory/GI_CEPRuptura_Solucion.h"
#include "inventory/GI_CantidadEconomicaPedido_Solucion.h"

namespace tremio::inventory {

void registerWindows(Navigator& navigator) {
    navigator.add<GI_CantidadEconómicaPedido, GI_CantidadEconómicaPedido_Solución>();
    navigator.add<GI_CEPGradual, GI_CEPGradual_Solución>();
    navigator.add<GI_CEPRuptura, GI_CEPRuptura_Solución>();
    navigator.add<GI_CEPDescuento, GI_CEPDescuento_Solución>();
}

}  // namespace tremio::inventory
