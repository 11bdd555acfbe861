#pragma once

#include "shell/DataWindow.h"

namespace tremio::layout {

/// What the two data windows share: a table that `RediseñarTabla` lays out for the counts in the lists.
class FacilityWindow : public DataWindow {
protected:
    static constexpr double kLargestAmount = 999999999;

    static constexpr QSize kCodeSize{56, theme::kControlHeight};  ///< For a department's or an activity's number.
    static constexpr QSize kAmountSize{100, theme::kControlHeight};

    FacilityWindow(Navigator& navigator, const Frame& frame) : DataWindow(navigator, frame) {}

    /// The whole number from 1 to the last entry that the list's text spells, or else 0.
    static int countIn(const ComboBox* list);

    virtual void RediseñarTabla_Click() = 0;

    ComboBox* countList(const QString& name, int most);
    /// The arrays `C1`, `C2`… of cells for numbers of departments or activities.
    std::vector<TextBoxes> codeArrays(int arrays, int cellsInEach);
    Labels columnHeadings(const QString& name, int count, const QString& caption, QSize size = kAmountSize);
    /// `LblActividades`: the noun and the row's number.
    Labels rowHeadings(int count, const QString& noun);

    TextBox* const Título = makeTitleBox("Título", "Problema 1");
    Button* const RediseñarTabla =
        new Button(this, "RediseñarTabla", "Rediseñar Tabla", [this] { RediseñarTabla_Click(); });
};

}  // namespace tremio::layout
