#pragma once

#include "inventory/Quantities.h"
#include "shell/DataWindow.h"

namespace tremio::inventory {

/// The data window of an order-quantity model: a title and a column of numeric fields.
class OrderWindow : public DataWindow {
public:
    TypedOrder typed() const;

protected:
    enum class Focus { Stays, GoesToFault };

    struct Model {
        const char* name;
        const char* caption;
        const char* heading = caption;
        const char* description;
        std::vector<Quantity> quantities;  ///< In the order of the form and of the checks.
        Focus focus;
        const char* report;
    };

    OrderWindow(Navigator& navigator, const Model& model);

    Item titleCard();
    Item fieldCard();

    void nuevo_Click() override;
    /// The title, then the fields in their order.
    void describeFile(FileFields& file) override;
    virtual Checks fieldChecks() const;
    /// Whether the results are in range. Asked once the fields have passed their checks.
    virtual bool hasPolicy() const = 0;

    TextBox* boxOf(const Quantity& quantity) const { return boxes_.at(quantity.name); }

    TextBox* const Titulo1 = withTip(makeTitleBox("Titulo1", "Problema1"), "Título del Problema");

private:
    void Resolver_Click() override;

    Model model_;
    std::map<std::string_view, TextBox*> boxes_;
};

}  // namespace tremio::inventory
