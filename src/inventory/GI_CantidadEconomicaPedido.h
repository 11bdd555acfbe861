#pragma once

#include "inventory/OrderWindow.h"
#include "inventory/model/OrderPolicy.h"

namespace tremio::inventory {

class GI_CantidadEconómicaPedido : public OrderWindow {
public:
    static constexpr char kName[] = "GI_CantidadEconómicaPedido";

    explicit GI_CantidadEconómicaPedido(Navigator& navigator);

    std::optional<ClassicPolicy> policy() const { return classicPolicy(problemOf(typed())); }

private:
    bool hasPolicy() const override { return policy().has_value(); }
};

}  // namespace tremio::inventory
