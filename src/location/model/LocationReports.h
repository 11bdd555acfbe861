#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Report.h"
#include "location/model/Gravity.h"
#include "location/model/Rating.h"

namespace tremio::location {

/// A location as it was typed, which is how the report restates it.
struct TypedLocation {
    std::string name;
    std::string quantity;
    std::string x;
    std::string y;
};

struct TypedFactor {
    std::string name;
    std::string weight;
};

Report gravityReport(std::string_view title, const std::vector<TypedLocation>& locations, const Centre& centre,
                     Medium medium);

/// The head of the report, and the reason why there is no centre to show.
Report gravityRefusal(std::string_view title, std::string_view reason, Medium medium);

Report ratingReport(std::string_view title, const std::vector<TypedFactor>& factors, const Rating& rating,
                    Medium medium);

}  // namespace tremio::location
