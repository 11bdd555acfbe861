#pragma once

#include <string>
#include <vector>

namespace tremio {

/// How to get from a data window that holds its problem to one of its report windows.
struct Visit {
    std::string data;
    std::string report;
    std::vector<std::string> steps = {"Resolver"};  ///< For `Driver::take`.
};

/// A visit to every report window.
inline const std::vector<Visit> kTour = {
    {"TeoriaColas", "TeoriaColas_Solucion"},
};

}  // namespace tremio
