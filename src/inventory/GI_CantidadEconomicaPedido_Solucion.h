#pragma once

#include "inventory/GI_CantidadEconomicaPedido.h"
#include "inventory/OrderReportWindow.h"
#include "inventory/model/OrderReport.h"

namespace tremio::inventory {

class GI_CantidadEconómicaPedido_Solución : public OrderReportWindow<GI_CantidadEconómicaPedido, classicReport> {
public:
    static constexpr char kName[] = "GI_CantidadEconómicaPedido_Solución";

    explicit GI_CantidadEconómicaPedido_Solución(Navigator& navigator)
        : OrderReportWindow(navigator, kName, "Solución ", "Cantidad Económica de Pedido") {}
};

}  // namespace tremio::inventory
