#pragma once

#include "inventory/GI_CEPGradual.h"
#include "inventory/OrderReportWindow.h"
#include "inventory/model/OrderReport.h"

namespace tremio::inventory {

class GI_CEPGradual_Solución : public OrderReportWindow<GI_CEPGradual, gradualReport> {
public:
    static constexpr char kName[] = "GI_CEPGradual_Solución";

    explicit GI_CEPGradual_Solución(Navigator& navigator)
        : OrderReportWindow(navigator, kName, "Solución", "Cantidad Económica de Pedido con Suministro Gradual") {}
};

}  // namespace tremio::inventory
