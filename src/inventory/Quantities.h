#pragma once

#include "core/NumberSyntax.h"
#include "core/Numeric.h"
#include "inventory/model/OrderProblem.h"

namespace tremio::inventory {

struct Range {
    const char* top;  ///< As the message words it, after "entre 0 y ".
    bool (*admits)(double value, const OrderProblem& problem);
};

template <int highest>
bool positiveUpTo(double value, const OrderProblem& /*problem*/) {
    return value > 0 && value <= highest;
}

inline constexpr Range kAmount{"999.999.999", positiveUpTo<kLargestAmount>};

/// A numeric field of an order-quantity window.
struct Quantity {
    const char* name;
    std::string TypedOrder::*text;
    const char* caption;
    const char* subject;  ///< What follows "Valor " in its messages.
    Range range = kAmount;
    bool (*isWellFormed)(std::string_view text) = isNumber;
};

// The fields that several windows share.
// clang-format off
inline constexpr Quantity kDemand{"D", &TypedOrder::demand,
    "Demanda Anual (D)", "de la demanda (D)"};
inline constexpr Quantity kOrderCost{"E", &TypedOrder::orderCost,
    "Coste de Emisión de cada pedido (E)", "del coste de emisión (E)"};
inline constexpr Quantity kHoldingCost{"A", &TypedOrder::holdingCost,
    "Coste de Almacenamiento por unidad y año (A)", "del coste de almacenamiento (A)"};
inline constexpr Quantity kLeadTime{"TS", &TypedOrder::leadTime,
    "Tiempo de suministro (en días)", "del Tiempo de Suministro (Ts)", {"999", positiveUpTo<999>}};
inline constexpr Quantity kWorkingDays{"dias", &TypedOrder::workingDays,
    "Período de Gestión (días laborables al año)", "del Período de Gestión", {"365", positiveUpTo<365>}};
inline constexpr Quantity kUnitCost{"P", &TypedOrder::unitCost,
    "Coste unitario del artículo", "del Coste unitario"};
// clang-format on

}  // namespace tremio::inventory
