#pragma once

#include "inventory/OrderWindow.h"
#include "inventory/model/OrderPolicy.h"

namespace tremio::inventory {

class GI_CEPRuptura : public OrderWindow {
public:
    static constexpr char kName[] = "GI_CEPRuptura";

    explicit GI_CEPRuptura(Navigator& navigator);

    std::optional<ShortagePolicy> policy() const { return shortagePolicy(problemOf(typed())); }

private:
    bool hasPolicy() const override { return policy().has_value(); }
};

}  // namespace tremio::inventory
