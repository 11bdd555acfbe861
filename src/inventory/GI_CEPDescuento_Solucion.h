#pragma once

#include "inventory/GI_CEPDescuento.h"
#include "inventory/OrderReportWindow.h"
#include "inventory/model/OrderReport.h"

namespace tremio::inventory {

class GI_CEPDescuento_Solución : public OrderReportWindow<GI_CEPDescuento, discountReport> {
public:
    static constexpr char kName[] = "GI_CEPDescuento_Solución";

    explicit GI_CEPDescuento_Solución(Navigator& navigator)
        : OrderReportWindow(navigator, kName, "Solución", "Cantidad Económica de Pedido Con Descuentos") {}
};

}  // namespace tremio::inventory
