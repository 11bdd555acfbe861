#pragma once

#include "inventory/OrderWindow.h"
#include "inventory/model/OrderPolicy.h"

namespace tremio::inventory {

class GI_CEPDescuento : public OrderWindow {
public:
    static constexpr char kName[] = "GI_CEPDescuento";

    explicit GI_CEPDescuento(Navigator& navigator);

    std::optional<DiscountPolicy> policy() const;

private:
    static constexpr int kFewestIntervals = 2;
    static constexpr int kMostIntervals = 4;

    struct IntervalRow {
        Label* label;
        TextBox* lowerLimit;
        TextBox* upperLimit;
        TextBox* unitCost;

        TextBoxes boxes() const { return {lowerLimit, upperLimit, unitCost}; }
    };

    void Form_Load() override;
    void nuevo_Click() override;
    void describeFile(FileFields& file) override;
    Checks fieldChecks() const override;
    bool hasPolicy() const override { return policy().has_value(); }

    IntervalRow makeRow(int index);
    void cmbIntervalos_Click();
    int intervalCount() const { return kFewestIntervals + cmbIntervalos->position(); }
    void checkLimits(Checks& checks, int index) const;
    void checkUnitCost(Checks& checks, int index) const;

    ComboBox* const cmbIntervalos =
        new ComboBox(this, "cmbIntervalos", ComboBox::Typing::Refused, countEntries(kFewestIntervals, kMostIntervals));
    Label* const LI = new Label(this, "LI", "Límite  Inferior");
    Label* const LS = new Label(this, "LS", "Límite superior");
    Label* const Coste = new Label(this, "Coste", "                 Coste");
    const std::array<IntervalRow, kMostIntervals> rows_{makeRow(0), makeRow(1), makeRow(2), makeRow(3)};
};

}  // namespace tremio::inventory
