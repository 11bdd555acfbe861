#pragma once

#include <string>
#include <string_view>

namespace tremio::inventory {

/// The data of the four models. Each model reads only those that it needs.
template <typename Value>
struct OrderData {
    Value demand{};          ///< D, in units a year.
    Value orderCost{};       ///< E
    Value holdingCost{};     ///< A, for a unit and a year.
    Value leadTime{};        ///< TS, in days.
    Value workingDays{};     ///< In a year.
    Value unitCost{};        ///< P
    Value supplyRate{};      ///< p, in units a day while a lot is delivered.
    Value usageRate{};       ///< d, in units a day.
    Value shortageCost{};    ///< CR, for a unit and a year.
    Value holdingPercent{};  ///< i: a further holding cost, as a percentage of the unit cost.
};

using OrderProblem = OrderData<double>;

/// The texts as they were typed, which is how the reports restate them.
struct TypedOrder : OrderData<std::string> {
    std::string title{};
};

/// The number that each text begins with, or 0.
OrderProblem problemOf(const TypedOrder& typed);

/// A number, with or without a final "%", or nothing at all.
bool isPercentage(std::string_view text);

/// The unit cost of every unit of an order whose size lies within the limits, both included.
struct PriceInterval {
    double lowerLimit = 0;
    double upperLimit = 0;
    double unitCost = 0;
};

}  // namespace tremio::inventory
