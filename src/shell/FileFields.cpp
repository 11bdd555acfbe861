#include "shell/FileFields.h"

namespace tremio {

FileFields& FileFields::text(TextBox* box) {
    return then([box, text = value(box->value())] { box->setValue(text); });
}

FileFields& FileFields::texts(const TextBoxes& boxes) {
    for (TextBox* box : boxes) text(box);
    return *this;
}

FileFields& FileFields::caption(Label* label) {
    return then([label, text = value(label->value())] { label->setValue(text); });
}

FileFields& FileFields::backColor(Label* label) {
    return then([label, color = value(label->backColor().value_or(kWhite))] { label->setBackColor(color); });
}

FileFields& FileFields::shown(QWidget* control) {
    return then([control, shown = value(isShown(control))] { control->setVisible(shown); });
}

FileFields& FileFields::derivedEnabled(QWidget* control) {
    value(isSwitchedOn(control));
    return *this;
}

FileFields& FileFields::position(ComboBox* list) {
    const int position = value(list->entryNamed());
    lastChoice_ = position;
    return require(position >= -1 && position < list->count()).then([list, position] { list->choose(position); });
}

FileFields& FileFields::oneOf(std::initializer_list<OptionButton*> options) {
    int chosen = -1;
    int index = 0;
    for (OptionButton* option : options) {
        if (value(option->isChecked())) {
            require(chosen < 0).then([option] { option->choose(); });
            chosen = index;
        }
        ++index;
    }
    lastChoice_ = chosen;
    return require(chosen >= 0);
}

FileFields& FileFields::require(bool holds) {
    if (reader_ && !holds) throw FileError("the values don't make a problem of this technique");
    return *this;
}

FileFields& FileFields::then(std::function<void()> action) {
    if (reader_) assignments_.push_back(std::move(action));
    return *this;
}

void FileFields::apply() const {
    for (const auto& assign : assignments_) assign();
}

}  // namespace tremio
