#include "layout/FacilityWindow.h"

#include "core/NumberSyntax.h"

namespace tremio::layout {

int FacilityWindow::countIn(const ComboBox* list) {
    return parseWhole(list->value(), 1, list->count()).value_or(0);
}

ComboBox* FacilityWindow::countList(const QString& name, int most) {
    return new ComboBox(this, name, ComboBox::Typing::Allowed, countEntries(1, most));
}

std::vector<TextBoxes> FacilityWindow::codeArrays(int arrays, int cellsInEach) {
    std::vector<TextBoxes> cells;
    for (int number = 1; number <= arrays; ++number) {
        cells.push_back(cellArray(this, 'C' + QString::number(number), cellsInEach, kCodeSize));
    }
    return cells;
}

Labels FacilityWindow::columnHeadings(const QString& name, int count, const QString& caption, QSize size) {
    return controlArray(name, count, [&](const QString& element, int) {
        return (new Label(this, element, caption))->asHeading(kColumnHeadingColor, size);
    });
}

Labels FacilityWindow::rowHeadings(int count, const QString& noun) {
    return controlArray("LblActividades", count, [&](const QString& element, int index) {
        const QString caption = noun + ' ' + QString::number(index + 1);
        return (new Label(this, element, caption))->asHeading(kRowHeadingColor, kAmountSize);
    });
}

}  // namespace tremio::layout
