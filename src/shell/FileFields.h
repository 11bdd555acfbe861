#pragma once

#include <functional>
#include <vector>

#include "core/ProblemFile.h"
#include "platform/ControlArrays.h"

namespace tremio {

/// A problem file's values, named once in their order for both saving and loading.
///
/// When saving, each call writes its control's property. When loading, each call reads and checks the next value and
/// only notes the assignment: nothing changes in the window until the whole file has been read and `apply` runs them
/// in file order.
class FileFields {
public:
    explicit FileFields(ProblemWriter& writer) : writer_(&writer) {}
    explicit FileFields(ProblemReader& reader) : reader_(&reader) {}

    FileFields& text(TextBox* box);
    FileFields& texts(const TextBoxes& boxes);
    FileFields& caption(Label* label);
    FileFields& backColor(Label* label);
    FileFields& shown(QWidget* control);
    /// A table's cell, as most files have it.
    FileFields& textAndShown(TextBox* cell) { return text(cell).shown(cell); }
    /// An enabled flag that the window's own reactions set from other values: saved as it stands, and only checked
    /// when loading, so that a file can't leave a state that no clicks reach.
    FileFields& derivedEnabled(QWidget* control);

    /// The position of the entry that the list's text stands for, or -1. Loading runs the list's reaction.
    FileFields& position(ComboBox* list);
    /// A yes/no value for each option, exactly one of them yes. Loading runs that option's reaction.
    FileFields& oneOf(std::initializer_list<OptionButton*> options);

    /// A text, whole number or yes/no value that is no plain property: writes `current`, or returns what the file has.
    template <typename Value>
    Value value(Value current) {
        if (writer_) writer_->write(current);
        if (reader_) reader_->read(current);

        return current;
    }

    /// The list position or the index of the option that the last `position` or `oneOf` wrote or read.
    int lastChoice() const { return lastChoice_; }

    /// When loading, refuses the file unless the condition holds.
    FileFields& require(bool holds);
    /// When loading, notes an action to run at this point among the assignments.
    FileFields& then(std::function<void()> action);
    /// Whether a file that is being loaded has no more values.
    bool endsHere() const { return reader_ && reader_->atEnd(); }

    void apply() const;

private:
    ProblemWriter* writer_ = nullptr;
    ProblemReader* reader_ = nullptr;
    int lastChoice_ = -1;
    std::vector<std::function<void()>> assignments_;
};

}  // namespace tremio
