#include "inventory/model/OrderProblem.h"

#include "core/NumberSyntax.h"
#include "core/Text.h"

namespace tremio::inventory {

OrderProblem problemOf(const TypedOrder& typed) {
    return {.demand = leadingNumber(typed.demand),
            .orderCost = leadingNumber(typed.orderCost),
            .holdingCost = leadingNumber(typed.holdingCost),
            .leadTime = leadingNumber(typed.leadTime),
            .workingDays = leadingNumber(typed.workingDays),
            .unitCost = leadingNumber(typed.unitCost),
            .supplyRate = leadingNumber(typed.supplyRate),
            .usageRate = leadingNumber(typed.usageRate),
            .shortageCost = leadingNumber(typed.shortageCost),
            .holdingPercent = leadingNumber(typed.holdingPercent)};
}

bool isPercentage(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return true;
    if (text.ends_with('%')) text.remove_suffix(1);
    return isNumber(text);
}

}  // namespace tremio::inventory
