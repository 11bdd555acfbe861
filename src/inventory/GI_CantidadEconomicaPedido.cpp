#include "inventory/GI_CantidadEconomicaPedido.h"

#include "inventory/GI_CantidadEconomicaPedido_Solucion.h"

namespace tremio::inventory {

GI_CantidadEconómicaPedido::GI_CantidadEconómicaPedido(Navigator& navigator)
    : OrderWindow(navigator, {.name = kName,
                              .caption = "Cantidad Económica de Pedido",
                              .description = "El modelo de cantidad económica de pedido simple se basa en el cálculo "
                                             "de la demanda que minimiza el coste total de inventario",
                              .quantities = {kDemand, kOrderCost, kHoldingCost, kLeadTime, kWorkingDays, kUnitCost},
                              .focus = Focus::Stays,
                              .report = GI_CantidadEconómicaPedido_Solución::kName}) {
    setBody({titleCard(), fieldCard()});
}

}  // namespace tremio::inventory
