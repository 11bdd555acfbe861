#include "productivity/Side.h"

#include "core/NumberSyntax.h"
#include "core/Numeric.h"

namespace tremio::productivity {
namespace {

/// Disabled, but not greyed: it is there to be read.
TextBox* readout(QWidget* window, const char* name) {
    TextBox* const box = (new TextBox(window, name))->asCell({110, theme::kControlHeight});
    box->setEnabled(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, theme::kText);
    box->setPalette(palette);
    return box;
}

}  // namespace

Side::Side(QWidget* window, const Texts& texts)
    : Card(window, texts.frame.name, texts.frame.caption),
      rowBox(readout(this, texts.rowBox.name)),
      countBox(readout(this, texts.countBox.name)),
      texts_(texts) {
    const auto label = [this](const Control& control) { return new Label(this, {}, control.caption); };
    Items fields;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        ValueList* const list = lists_[i] = new ValueList(this, texts.lists[i].name);
        list->onChosen([this, list] { chooseRow(list->currentIndex()); });
        list->onEntered([this] { addressNewRowIfBlank(); });
        Label* const caption = label(texts.lists[i]);
        fields.push_back(field(caption, list));
        // The inputs' lists and the outputs' have the same captions: a reader hears each after its side.
        nameBy(list, {{title()}, {caption}});
    }
    Grid* const controls = grid({{row(fields), spring(), field(label(texts.rowBox), rowBox)},
                                 {spring(), spring(), field(label(texts.countBox), countBox)}},
                                kSpacing);
    controls->setColumnStretch(1, 1);
    holding(column({controls, spring()}, 0));
}

std::vector<Side::Row> Side::rows() const {
    std::vector<Row> rows(rowCount());
    for (int position = 0; position < rowCount(); ++position) {
        for (std::size_t i = 0; i < lists_.size(); ++i) rows[position][i] = lists_[i]->itemText(position).toStdString();
    }
    return rows;
}

std::vector<Good> Side::goods() const {
    std::vector<Good> goods;
    for (const Row& row : rows()) {
        goods.push_back({leadingNumber(row[0]), leadingNumber(row[1]), leadingNumber(row[2])});
    }
    return goods;
}

void Side::setRows(const std::vector<Row>& rows, int chosen) {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        QStringList values;
        for (const Row& row : rows) values << toQt(row[i]);
        lists_[i]->clear();
        lists_[i]->addItems(values);
    }
    chooseRow(chosen >= 0 && chosen < rowCount() ? chosen : -1);
}

Checks Side::add() {
    if (!designatesRow() && rowCount() == kMostRows) return Checks().require(false, texts_.fullMessage);
    return anyNumberTyped() ? storeTyped(texts_.addOpening) : Checks();
}

Checks Side::replace() {
    if (!designatesRow()) return {};
    if (anyNumberTyped()) return storeTyped("El valor");
    return Checks().require(false, "Introduzca los nuevos valores de las unidades físicas del " +
                                       std::string(texts_.noun) + " y del precio unitario del mismo");
}

void Side::remove() {
    const int position = chosenRow();
    if (position < 0) return;
    for (ValueList* list : lists_) list->removeItem(position);
    finishCommand();
}

bool Side::anyNumberTyped() const {
    return std::ranges::any_of(lists_, &ValueList::holdsNumber);
}

Checks Side::storeTyped(const char* firstOpening) {
    Checks checks;
    const auto check = [&](ValueList* list, const std::string& subject, const char* opening = "El valor") {
        checks.require(list->holdsNumber(),
                       "El valor" + subject + " no existe, introduzca un valor comprendido entre 0 y 9999999", list);
        checks.require(within(list->number(), 0, kLargestAmount),
                       opening + subject + " no es correcto, introduzca un nuevo valor comprendido entre 0 y 999999999",
                       list);
    };
    const std::string noun = texts_.noun;
    check(lists_[0], " de las unidades físicas del " + noun + " correspondiente al año 0", firstOpening);
    check(lists_[1], " correspondiente al precio unitario del " + noun);
    check(lists_[2], " de las unidades físicas del " + noun + " correspondiente al año 1");
    if (checks.fault()) return checks;

    const int position = chosenRow();
    for (ValueList* list : lists_) {
        if (position < 0) {
            list->addItem(list->currentText());
        } else {
            list->setItemText(position, list->currentText());
        }
    }
    finishCommand();
    return checks;
}

void Side::chooseRow(int position) {
    for (ValueList* list : lists_) list->showEntry(position);
    showPosition();
}

void Side::addressNewRowIfBlank() {
    if (!designatesRow() || anyNumberTyped()) return;
    for (ValueList* list : lists_) list->dropChoice();
    showPosition();
}

void Side::showPosition() {
    rowBox->setText(QString::number((designatesRow() ? chosenRow() : rowCount()) + 1));
    countBox->setText(QString::number(rowCount()));
}

void Side::finishCommand() {
    chooseRow(-1);
    moveFocusTo(lists_.front());
}

}  // namespace tremio::productivity
