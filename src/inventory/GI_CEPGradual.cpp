#include "inventory/GI_CEPGradual.h"

#include "inventory/GI_CEPGradual_Solucion.h"

namespace tremio::inventory {
namespace {

bool upToDemand(double rate, const OrderProblem& problem) {
    return rate > 0 && rate <= problem.demand;
}

/// At d = p no stock ever builds up, and the lot would be endless.
bool belowSupply(double rate, const OrderProblem& problem) {
    return rate > 0 && rate < problem.supplyRate;
}

// clang-format off
constexpr Quantity kSupplyRate{"Pdia", &TypedOrder::supplyRate,
    "Número de artículos suministrados al dia (p)", "de p", {"el valor de D", upToDemand}};
constexpr Quantity kUsageRate{"Ddia", &TypedOrder::usageRate,
    "Número de artículos consumidos al dia (d)", "de d", {"el valor de p", belowSupply}};
// clang-format on

}  // namespace

GI_CEPGradual::GI_CEPGradual(Navigator& navigator)
    : OrderWindow(navigator,
                  {.name = kName,
                   .caption = "Cantidad Económica de Pedido con Suministro Gradual",
                   .description = "El modelo de cantidad económica de pedido con suministro gradual "
                                  "responde al modelo de inventario en el que el suministro de artículos "
                                  "no se realiza en un momento determinado, sino que se va realizando en un "
                                  "periodo de tiempo dado.",
                   .quantities = {kDemand, kOrderCost, kHoldingCost, kLeadTime, kUnitCost, kSupplyRate, kUsageRate},
                   .focus = Focus::Stays,
                   .report = GI_CEPGradual_Solución::kName}) {
    setBody({titleCard(), fieldCard()});
}

}  // namespace tremio::inventory
