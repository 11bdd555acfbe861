#pragma once

#include "inventory/OrderWindow.h"
#include "inventory/model/OrderPolicy.h"

namespace tremio::inventory {

class GI_CEPGradual : public OrderWindow {
public:
    static constexpr char kName[] = "GI_CEPGradual";

    explicit GI_CEPGradual(Navigator& navigator);

    std::optional<GradualPolicy> policy() const { return gradualPolicy(problemOf(typed())); }

private:
    bool hasPolicy() const override { return policy().has_value(); }
};

}  // namespace tremio::inventory
