#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colors.h"
#include "platform/Field.h"
#include "platform/GridCell.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "platform/Theme.h"

// The controls of a form. Each takes its window and its name, which becomes its objectName. The `with…` and `as…`
// members return the control, so that it can be described where it is declared.
namespace tremio {

/// Gives a control the focus as the program gives it, after a message, as a window opens or after a table is redrawn:
/// the whole text is selected, so that typing replaces it, whether or not the control had the focus already and
/// whether or not its window is active yet. A drawn cell passes the focus to its box and a list to its edit box; a
/// control without text only takes the focus.
void moveFocusTo(QWidget* control);

/// A drop-down list. It starts with no entry chosen, never completes and never grows by typing.
class ComboBox : public QComboBox, public NamedField {
public:
    enum class Typing { Refused, Allowed };

    ComboBox(QWidget* window, const QString& name, Typing typing, const QStringList& entries = {});

    ComboBox* withSize(QSize size);

    /// Runs whenever the user or `choose` picks an entry, also the one that was picked already.
    void onChosen(std::function<void()> reaction) { reaction_ = std::move(reaction); }
    /// Picks an entry, or none with -1.
    void showEntry(int position);
    /// The same, and runs the reaction.
    void choose(int position);
    /// Of the entry that equals the text, whether picked or typed; -1 if there is none.
    int position() const;
    /// Of the entry that the text stands for, as a problem file keeps it; -1 if there is none.
    virtual int entryNamed() const { return position(); }

    std::string value() const { return currentText().toStdString(); }
    /// The number that the text begins with, or 0.
    double number() const;

    /// While a key or the wheel picks another entry: the text that the list shows is replaced as a whole.
    bool isChoosing() const { return choosing_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void react() const;

    std::function<void()> reaction_;
    QSize size_ = kCellSize;
    bool choosing_ = false;
};

/// A list of the counts from `first` to `last`, whose text can also be typed.
class CountList : public ComboBox {
public:
    CountList(QWidget* window, const QString& name, int first, int last);

    /// The count in range that the text spells ("3.0" spells 3), or 0.
    int spelledCount() const;
    /// The count whose entry is exactly the text, or 0.
    int listedCount() const { return position() < 0 ? 0 : first_ + position(); }
    void chooseCount(int wanted) { choose(wanted - first_); }

    /// A count typed as "3.0", " 3" or "03" stands for the entry "3".
    int entryNamed() const override;

private:
    /// The count in range that the text spells, if any.
    std::optional<int> spelled() const;

    int first_;
};

/// The entries "first" to "last".
QStringList countEntries(int first, int last);

/// One of the options that exclude each other under one parent. Tab and Backtab enter the group on its chosen option,
/// or, where none is chosen, on the first or the last that they meet; the arrows then move among the options.
class OptionButton : public QRadioButton {
public:
    OptionButton(QWidget* window, const QString& name, const QString& caption);

    /// Runs whenever the option becomes the chosen one, and on every `choose`.
    void onChosen(std::function<void()> reaction) { reaction_ = std::move(reaction); }
    void choose();

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void react() const;
    /// Leaves Tab only the chosen option of the group, or all of them where none is chosen. Qt leaves it the one that
    /// last had the focus, from the time that it takes the focus.
    void settleTabStop() const;

    std::function<void()> reaction_;
};

class CheckBox : public QCheckBox, public NamedField {
public:
    CheckBox(QWidget* window, const QString& name);
};

/// As high as its entries.
class ListBox : public QListWidget, public NamedField {
public:
    ListBox(QWidget* window, const QString& name, const QStringList& entries);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace tremio
