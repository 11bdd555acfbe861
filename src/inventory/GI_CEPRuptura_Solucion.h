#pragma once

#include "inventory/GI_CEPRuptura.h"
#include "inventory/OrderReportWindow.h"
#include "inventory/model/OrderReport.h"

namespace tremio::inventory {

class GI_CEPRuptura_Solución : public OrderReportWindow<GI_CEPRuptura, shortageReport> {
public:
    static constexpr char kName[] = "GI_CEPRuptura_Solución";

    explicit GI_CEPRuptura_Solución(Navigator& navigator)
        : OrderReportWindow(navigator, kName, "Solución", "Cantidad Económica de Pedido con Ruptura") {}
};

}  // namespace tremio::inventory
