#pragma once

#include "shell/DataWindow.h"

namespace tremio::layout {

/// What the two data windows share: a table that `RediseñarTabla` lays out for the counts in the lists.
class FacilityWindow : public DataWindow {
protected:
    static constexpr QSize kCodeSize{56, theme::kControlHeight};  ///< For a department's or an activity's number.
    static constexpr QSize kAmountSize{100, theme::kControlHeight};

    FacilityWindow(Navigator& navigator, const Frame& frame) : DataWindow(navigator, frame) {}

    virtual void RediseñarTabla_Click() = 0;

    Labels columnHeadings(const QString& name, int count, const QString& caption, QSize size = kAmountSize) {
        return headingArray(this, name, count, caption, kColumnHeadingColor, size);
    }

    Labels rowHeadings(int count, const QString& noun) {
        return headingArray(this, "LblActividades", count, noun + " %1", kRowHeadingColor, kAmountSize);
    }

    TextBox* const Título = makeTitleBox("Título", "Problema 1");
    Button* const RediseñarTabla =
        new Button(this, "RediseñarTabla", "Rediseñar Tabla", [this] { RediseñarTabla_Click(); });
};

}  // namespace tremio::layout
