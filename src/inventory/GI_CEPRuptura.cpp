#include "inventory/GI_CEPRuptura.h"

#include "inventory/GI_CEPRuptura_Solucion.h"

namespace tremio::inventory {
namespace {

constexpr Quantity kShortageCost{"CR", &TypedOrder::shortageCost, "Coste de Ruptura por unidad y año (CR)",
                                 "del Coste de Ruptura"};

}  // namespace

GI_CEPRuptura::GI_CEPRuptura(Navigator& navigator)
    : OrderWindow(navigator,
                  {.name = kName,
                   .caption = "Cantidad Económica de Pedido con Ruptura",
                   .description = "El modelo de cantidad económica de pedido con posibilidades de ruptura "
                                  "trata aquellos problemas de administración y gestión de inventarios en "
                                  "los que se puede dar el caso de que el inventario quede si existencias",
                   .quantities = {kDemand, kOrderCost, kHoldingCost, kShortageCost, kLeadTime, kWorkingDays, kUnitCost},
                   .focus = Focus::GoesToFault,
                   .report = GI_CEPRuptura_Solución::kName}) {
    setBody({titleCard(), fieldCard()});
}

}  // namespace tremio::inventory
