#include "platform/ControlArrays.h"

namespace tremio {

QString elementName(const QString& array, int index) {
    return array + '(' + QString::number(index) + ')';
}

TextBoxes cellArray(QWidget* window, const QString& name, int count, QSize size) {
    return controlArray(name, count,
                        [&](const QString& element, int) { return (new TextBox(window, element))->asCell(size); });
}

GridCells gridCellArray(QWidget* window, const QString& name, int count, QSize size) {
    return controlArray(name, count, [&](const QString& element, int) { return new GridCell(window, element, size); });
}

std::vector<TextBoxes> cellRows(QWidget* window, const QString& name, int rows, int columns, QSize size) {
    std::vector<TextBoxes> cells(rows);
    for (int row = 0; row < rows; ++row) cells[row] = cellArray(window, name + QString::number(row + 1), columns, size);
    return cells;
}

Labels headingArray(QWidget* window, const QString& name, int count, const QString& caption, Bgr color, QSize size,
                    const QString& spoken) {
    return controlArray(name, count, [&](const QString& element, int index) {
        const QString numbered = QString(caption).replace("%1", QString::number(index + 1));
        return (new Label(window, element, numbered))->asHeading(color, size)->speakingAs(spoken);
    });
}

TextBoxes withTips(TextBoxes boxes, const QString& tip) {
    for (TextBox* box : boxes) box->setToolTip(tip);
    return boxes;
}

bool holdTexts(const TextBoxes& boxes, int count) {
    return holdsForFirst(boxes, count, [](const TextBox* box) { return !box->text().isEmpty(); });
}

bool holdNumbers(const TextBoxes& boxes, int count) {
    return holdsForFirst(boxes, count, &TextBox::holdsNumber);
}

void clearAll(const TextBoxes& boxes) {
    for (TextBox* box : boxes) box->setValue({});
}

void setAllEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls) control->setEnabled(enabled);
}

std::vector<std::string> valuesOf(const TextBoxes& boxes, int count) {
    std::vector<std::string> values(count);
    for (int i = 0; i < count; ++i) values[i] = boxes.at(i)->value();
    return values;
}

std::vector<double> numbersOf(const TextBoxes& boxes, int count) {
    std::vector<double> numbers(count);
    for (int i = 0; i < count; ++i) numbers[i] = boxes.at(i)->number();
    return numbers;
}

}  // namespace tremio
