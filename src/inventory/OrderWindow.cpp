#include "inventory/OrderWindow.h"

#include "core/Messages.h"

namespace tremio::inventory {

OrderWindow::OrderWindow(Navigator& navigator, const Model& model)
    : DataWindow(navigator, {.name = model.name,
                             .caption = model.caption,
                             .heading = {.text = model.heading},
                             .description = {.text = model.description},
                             .back = {"Image5", "GI_DemandaIndependiente"}}),
      model_(model) {
    for (const Quantity& quantity : model_.quantities) boxes_[quantity.name] = new TextBox(this, quantity.name);
}

TypedOrder OrderWindow::typed() const {
    TypedOrder typed;
    typed.title = title();
    for (const Quantity& quantity : model_.quantities) typed.*quantity.text = boxOf(quantity)->value();
    return typed;
}

Item OrderWindow::titleCard() {
    return card(titleField({}));
}

Item OrderWindow::fieldCard() {
    std::vector<Items> rows;
    for (const Quantity& quantity : model_.quantities) {
        auto* const caption = label({}, quantity.caption);
        caption->setBuddy(boxOf(quantity));
        rows.push_back({caption, boxOf(quantity)});
    }
    return grow(card(topLeft(grid(rows, kSpacing))));
}

void OrderWindow::nuevo_Click() {
    for (const auto& [name, box] : boxes_) box->setValue({});
}

void OrderWindow::describeFile(FileFields& file) {
    file.text(Titulo1);
    for (const Quantity& quantity : model_.quantities) file.text(boxOf(quantity));
}

Checks OrderWindow::fieldChecks() const {
    const OrderProblem problem = problemOf(typed());
    Checks checks;
    for (const Quantity& quantity : model_.quantities) {
        TextBox* const box = boxOf(quantity);
        TextBox* const focus = model_.focus == Focus::GoesToFault ? box : nullptr;
        const std::string message = "Valor " + std::string(quantity.subject) + " no válido. Introduce un nuevo valor";
        checks.require(quantity.isWellFormed(box->value()), message, focus);
        checks.require(quantity.range.admits(box->number(), problem), message + " entre 0 y " + quantity.range.top,
                       focus);
    }
    return checks;
}

void OrderWindow::Resolver_Click() {
    Checks checks = fieldChecks();
    if (!checks.fault()) checks.require(hasPolicy(), kResultOutOfRange);
    if (accept(checks)) goTo(model_.report);
}

}  // namespace tremio::inventory
