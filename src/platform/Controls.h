#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextLayout>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Colors.h"
#include "platform/Theme.h"

// The controls of a form. Each takes its window and its name, which becomes its objectName. The `with…` and `as…`
// members return the control, so that it can be described where it is declared.
namespace tremio {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A control's own flags, whatever the state of its window or its frame.
inline bool isShown(const QWidget* control) {
    return !control->isHidden();
}

inline bool isSwitchedOn(const QWidget* control) {
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

template <typename Control>
Control* withTip(Control* control, const QString& tip) {
    control->setToolTip(tip);
    return control;
}

/// What a reader calls a field: the texts of its captions (a label, a heading, a box that names a row), each after
/// its lead and before its number, read as one line and joined by ", ": "Tasa de Llegadas", "Muestra 3, Media",
/// "Opción 2, Costes Fijos", "J1, Decisión 3". A part without a caption is its lead and number alone. The captions are
/// read when a reader asks, so the name follows them as they change; a heading box left empty says its own name.
class SpokenName {
public:
    struct Part {
        const QWidget* caption = nullptr;
        const char* lead = "";
        int number = 0;  ///< None if 0: the field's place among those that share the caption, from 1.
    };

    SpokenName() = default;
    SpokenName(std::initializer_list<Part> parts);

    bool isEmpty() const { return !parts_.front().caption && !*parts_.front().lead; }
    QString text() const { return said(true); }
    /// The captions that it reads, in their order.
    std::vector<const QWidget*> captions() const;

private:
    /// An empty heading box's own name is said without going further.
    QString said(bool emptyHeadingsSayTheirNames) const;

    static constexpr std::size_t kMostParts = 4;
    std::array<Part, kMostParts> parts_{};
};

/// A caption's text as a reader says it: on one line, without the colon that ends it for the eye.
QString spokenLine(const QString& text);
/// What a caption says to a reader: its text as a spoken line.
QString spokenText(const QWidget* caption);

/// A control that a reader names by its captions.
class NamedField {
public:
    const SpokenName& spokenName() const { return spokenName_; }
    void setSpokenName(const SpokenName& name) { spokenName_ = name; }

protected:
    ~NamedField() = default;

private:
    SpokenName spokenName_;
};

/// Names the field, if it is one, by its captions.
void nameBy(QWidget* field, const SpokenName& name);

/// Usual sizes of a text box or a table heading. Where room is short they narrow by a third before the form scrolls.
inline constexpr QSize kFieldSize{140, theme::kControlHeight};
inline constexpr QSize kCellSize{88, theme::kControlHeight};
inline constexpr QSize kSmallCellSize{66, 24};
/// In a table whose rows are a name and its numbers.
inline constexpr QSize kNameCellSize{260, kSmallCellSize.height()};
inline constexpr QSize kNumberCellSize{110, kSmallCellSize.height()};

class TextBox : public QLineEdit, public NamedField {
public:
    TextBox(QWidget* window, const QString& name, const QString& text = {});

    TextBox* withSize(QSize size);
    /// Centred, for a table.
    TextBox* asCell(QSize size = kCellSize);
    /// A table heading that can be typed over: bold on a colour, and outside the keyboard order.
    TextBox* asHeading(Bgr backColor, QSize size = kCellSize);
    bool isHeading() const { return heading_; }

    /// The text turns white on a dark colour.
    void setBackColor(Bgr color);
    void setForeColor(Bgr color);

    std::string value() const { return text().toStdString(); }
    void setValue(std::string_view value);

    bool holdsNumber() const;
    /// The number that the text begins with, or 0.
    double number() const;

    /// Where the character at `offset` is drawn, on the screen.
    QRect characterRect(int offset) const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize size_ = kFieldSize;
    bool heading_ = false;
};

/// Where the character at `offset` of any box, such as a list's, is drawn on the screen.
QRect characterRect(const QLineEdit& box, int offset);

/// Where a text stands in a room: as the alignment asks where it fits, and from its beginning where it doesn't, as a
/// box shows a long text that doesn't have the focus, on the screen and on paper alike.
Qt::Alignment alignmentFor(Qt::Alignment alignment, int textWidth, int roomWidth);

/// A centred table cell that looks like a `TextBox` cell and takes typing as one, for tables of hundreds of cells: a
/// text box costs many times a plain control to make and to fill, so the cell only draws its text until it is first
/// needed. It makes its box, with its text, before the focus reaches it: on a click, when Tab, Backtab or its window's
/// activation would give it the focus next, or when a reader asks to focus it or to place its caret. From then on the
/// box stands over it and takes the focus for it, and a reader meets the box in its place.
class GridCell : public QWidget, public NamedField {
public:
    GridCell(QWidget* window, const QString& name, QSize size);

    QString text() const { return editor_ ? editor_->text() : text_; }
    void setText(const QString& text);
    std::string value() const { return text().toStdString(); }
    /// Like `TextBox::setValue`: a text too long for the cell shows its beginning.
    void setValue(std::string_view value) { setText(toQt(value)); }
    Qt::Alignment alignment() const { return Qt::AlignCenter; }

    /// The box that takes the typing, made at the first call. It has the cell's spoken name.
    TextBox& editor();
    /// The box, if it has been made.
    TextBox* madeEditor() const { return editor_; }

    /// Like `TextBox::characterRect`, where the cell draws the character, and the offset of the character that a point
    /// of the screen falls on, -1 outside the cell.
    QRect characterRect(int offset) const;
    int offsetAt(QPoint point) const;

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Gives the box the focus before it stands in for the cell, which would focus it for no reason.
    void makeEditor(std::optional<Qt::FocusReason> focus = {});
    /// Where a box would lay its line out, within its frame.
    QRect textContents() const;
    /// Lays the text out in one line as a box does, and gives the point where the line is drawn.
    QPointF layOutText(QTextLayout& layout, const QRect& contents) const;

    QSize size_;
    QString text_;
    TextBox* editor_ = nullptr;
};

/// Gives a control the focus as the program gives it, after a message, as a window opens or after a table is redrawn:
/// the whole text is selected, so that typing replaces it, whether or not the control had the focus already and
/// whether or not its window is active yet. A drawn cell passes the focus to its box and a list to its edit box; a
/// control without text only takes the focus.
void moveFocusTo(QWidget* control);

/// Plain text. A long run of blanks in a caption only marks where it may break, and is drawn as one blank.
class Label : public QLabel {
public:
    Label(QWidget* window, const QString& name, const QString& text = {});

    /// Small and bold, above or beside a field.
    Label* asCaption();
    /// Bold, at the top of a card.
    Label* asTitle();
    /// Quiet text that wraps: a description or a legend.
    Label* asNote();
    /// Quiet text on one line, after a field.
    Label* asUnit();
    /// Quiet text whose runs of blanks are drawn in full: they part its entries. It takes one line where it fits, and
    /// otherwise breaks between its entries.
    Label* asLegend();
    /// Bold and centred on a colour, at the head of a table's row or column. It is never smaller than its text.
    Label* asHeading(Bgr backColor, QSize size = kCellSize);
    Label* withBackColor(Bgr color);
    /// What a field that it heads says of it, where "%1" stands for its text: a heading that shows only a number
    /// says "Muestra 3".
    Label* speakingAs(const QString& pattern);
    /// Holds over the colour of any look.
    Label* withForeColor(Bgr color);
    Label* withFont(const QFont& font, const QColor& color);
    /// On one line that is shortened with "…" where the room is narrower than its text, as a title bar does. Its
    /// text, and what a reader hears, stay whole.
    Label* elidedToFit();

    std::optional<Bgr> backColor() const { return backColor_; }
    /// The text turns white on a dark colour.
    void setBackColor(Bgr color);

    std::string value() const { return text().toStdString(); }
    void setValue(std::string_view value) { setText(toQt(value)); }
    /// Its text as a field that it heads says it.
    QString spoken() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A click on the caption of an option or a check box, its buddy, counts as a click on that.
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// The size of the text within a width, as it was last measured.
    struct Measure {
        int width = -1;
        QString text;
        QFont font;
        bool wraps = false;
        QMargins padding;
        QSize size;

        bool sameAs(const Measure& other) const {
            return width == other.width && wraps == other.wraps && padding == other.padding && text == other.text &&
                   font == other.font;
        }
    };

    QString drawnText() const;
    QMargins padding() const;
    QSize sizeWithin(int width) const;

    mutable std::array<Measure, 4> measures_;
    mutable std::size_t nextMeasure_ = 0;
    std::optional<Bgr> backColor_;
    std::optional<Bgr> foreColor_;
    QString spokenPattern_;
    QSize size_{0, 0};
    bool keepsBlanks_ = false;
    bool elides_ = false;
};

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void react() const;

    std::function<void()> reaction_;
    QSize size_ = kCellSize;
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
