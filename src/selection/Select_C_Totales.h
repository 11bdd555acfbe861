#pragma once

#include <array>

#include "selection/model/TotalCost.h"
#include "shell/DataWindow.h"

namespace tremio::selection {

class Select_C_Totales : public DataWindow {
public:
    static constexpr char kName[] = "Select_C_Totales";

    explicit Select_C_Totales(Navigator& navigator);

    CostOptions options() const;

private:
    /// `FrmOpcion1` with `txtCF1` and `txtCV1`, and so on.
    struct OptionCard {
        Card* frame;
        TextBox* fixed;
        TextBox* variable;
    };

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    OptionCard makeOptionCard(const QString& number);
    bool hasThirdOption() const { return isShown(cards_.back().frame); }
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    OptionButton* const Option1 = new OptionButton(this, "Option1", "2 opciones");
    OptionButton* const Option2 = new OptionButton(this, "Option2", "3 opciones");
    const std::array<OptionCard, 3> cards_ = {makeOptionCard("1"), makeOptionCard("2"), makeOptionCard("3")};
};

}  // namespace tremio::selection
