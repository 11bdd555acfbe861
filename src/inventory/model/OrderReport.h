#pragma once

#include "core/Report.h"
#include "inventory/model/OrderPolicy.h"

namespace tremio::inventory {

Report classicReport(const TypedOrder& typed, const ClassicPolicy& policy, Medium medium);
Report gradualReport(const TypedOrder& typed, const GradualPolicy& policy, Medium medium);
Report shortageReport(const TypedOrder& typed, const ShortagePolicy& policy, Medium medium);
Report discountReport(const TypedOrder& typed, const DiscountPolicy& policy, Medium medium);

}  // namespace tremio::inventory
