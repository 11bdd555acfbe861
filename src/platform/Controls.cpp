#include "platform/Controls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCompleter>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <tuple>

#include "core/NumberSyntax.h"
#include "platform/ApplicationOwned.h"
#include "platform/Form.h"

namespace tremio {
namespace {

QColor textColorOn(const QColor& background) {
    return theme::isDark(background) ? theme::kSurface : theme::kText;
}

/// The colour of the disabled control stays grey.
void setEnabledColor(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = control.palette();
    if (palette.color(QPalette::Active, role) == color && palette.color(QPalette::Inactive, role) == color) return;
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    control.setPalette(palette);
}

QFont fontForHeight(int height, QFont::Weight weight) {
    return theme::font(height < theme::kControlHeight ? theme::kTextSize - 1 : theme::kTextSize, weight);
}

/// A control that already has the font, from its parent, is spared the change.
void setFontOnce(QWidget& control, const QFont& font) {
    if (control.font() != font) control.setFont(font);
}

QSize narrowest(QSize size) {
    return {size.width() * 2 / 3, size.height()};
}

/// Lent to a list's edit box while the list takes it, so that the list doesn't build a completer of its own to be
/// thrown away; `QComboBox::setEditable` would also build the drop-down, which waits for its first use.
QCompleter* noCompleter() {
    return &applicationOwned<QCompleter>();
}

/// The sizes of texts measured so far, by all labels: a table repeats its headings' texts, row after row. They go with
/// the application, as fonts must.
struct TextSizes : QObject {
    using QObject::QObject;
    /// The text, its font, the width of its room and whether it wraps.
    using Key = std::tuple<QString, QFont, int, bool>;
    std::map<Key, QSize> sizes;
};

QSize measured(const QFontMetrics& metrics, const QFont& font, int room, bool wraps, const QString& text) {
    std::map<TextSizes::Key, QSize>& sizes = applicationOwned<TextSizes>().sizes;
    constexpr std::size_t kMostTexts = 512;
    TextSizes::Key key{text, font, room, wraps};
    auto found = sizes.find(key);
    if (found != sizes.end()) return found->second;
    if (sizes.size() >= kMostTexts) sizes.clear();
    const QSize size =
        metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), wraps ? Qt::TextWordWrap : 0, text).size();
    return sizes.emplace(std::move(key), size).first->second;
}

/// The panel of a text box, as a drawn cell draws it.
QStyleOptionFrame panelOf(const QWidget& cell) {
    QStyleOptionFrame panel;
    panel.initFrom(&cell);
    panel.lineWidth = cell.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &cell);
    panel.state |= QStyle::State_Sunken;
    return panel;
}

/// A box works out where its text stands, centred or scrolled, only as it paints; until then a click would find the
/// text at its left edge. Painting one pixel of it is enough.
void placeText(QLineEdit& box) {
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    box.render(&pixel, {}, QRegion(0, 0, 1, 1), QWidget::RenderFlags());
}

/// The widget that Tab, or Backtab, would give the focus to next, as Qt picks it: the next in the focus chain that
/// takes the focus from Tab. A widget with a focus proxy passes it on to its proxy, which follows it in the chain.
QWidget* tabTarget(QWidget* from, bool forward) {
    const QWidget* const window = from->window();
    const auto step = [forward](QWidget* widget) {
        return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    for (QWidget* widget = step(from); widget && widget != from; widget = step(widget)) {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && widget->isEnabled() &&
            widget->isVisibleTo(window)) {
            return widget;
        }
    }
    return nullptr;
}

/// Whether the window of the control has a shown control with the focus, or one that will have it when it is active.
bool hasFocusInWindow(const QWidget& control) {
    const QWidget* const focused = control.window()->focusWidget();
    return focused && focused->isVisible();
}

/// The box that takes a control's typing, if it has one.
QLineEdit* typingBox(QWidget* control) {
    if (const auto* cell = dynamic_cast<const GridCell*>(control)) return cell->madeEditor();
    if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

/// Selects a box's text as its control's window is next activated, if the control then has the window's focus: a text
/// selected while another window, such as a message, stands in front would be read ahead of its own window.
class SelectedOnActivation : public QObject {
public:
    SelectedOnActivation(QWidget& control, QLineEdit& box) : QObject(&control), control_(&control), box_(&box) {
        control.window()->installEventFilter(this);
    }

    /// Drops the selection that waits for the control's window.
    static void cancel(QWidget& control) {
        const QObjectList children = control.children();
        for (QObject* child : children) {
            if (dynamic_cast<SelectedOnActivation*>(child)) delete child;
        }
    }

    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        window->removeEventFilter(this);
        if (box_ && control_->window()->focusWidget() == control_) box_->selectAll();
        deleteLater();
        return false;
    }

private:
    QWidget* control_;
    QPointer<QLineEdit> box_;
};

/// Wherever the focus goes, the drawn cells that Tab and Backtab would reach next make their boxes, so that the focus
/// lands on a box and never on a cell that would hand it on: a reader would hear of both.
struct CellsBesideTheFocus : QObject {
    explicit CellsBesideTheFocus(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* /*before*/, QWidget* focused) {
            if (!focused) return;
            for (const bool forward : {true, false}) {
                if (auto* const cell = dynamic_cast<GridCell*>(tabTarget(focused, forward))) cell->editor();
            }
        });
    }
};

}  // namespace

SpokenName::SpokenName(std::initializer_list<Part> parts) {
    Q_ASSERT(parts.size() <= kMostParts);
    std::copy_n(parts.begin(), std::min(parts.size(), kMostParts), parts_.begin());
}

std::vector<const QWidget*> SpokenName::captions() const {
    std::vector<const QWidget*> captions;
    for (const Part& part : parts_) {
        if (part.caption) captions.push_back(part.caption);
    }
    return captions;
}

QString SpokenName::said(bool emptyHeadingsSayTheirNames) const {
    QStringList said;
    for (const Part& part : parts_) {
        if (!part.caption && !*part.lead) break;
        QString text;
        if (part.caption) {
            text = spokenText(part.caption);
            const auto* heading = dynamic_cast<const NamedField*>(part.caption);
            if (text.isEmpty() && heading && emptyHeadingsSayTheirNames) text = heading->spokenName().said(false);
            if (text.isEmpty()) continue;
        }
        text = (QString::fromUtf8(part.lead) + text).trimmed();
        if (part.number > 0) text += (text.isEmpty() ? "" : " ") + QString::number(part.number);
        said << text;
    }
    return said.join(", ");
}

QString spokenText(const QWidget* caption) {
    QString text;
    if (const auto* ours = dynamic_cast<const Label*>(caption)) {
        text = ours->spoken();
    } else if (const auto* label = qobject_cast<const QLabel*>(caption)) {
        text = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    } else if (const auto* box = qobject_cast<const QLineEdit*>(caption)) {
        text = box->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(caption)) {
        text = button->text();
    } else if (const auto* cell = dynamic_cast<const GridCell*>(caption)) {
        text = cell->text();
    } else if (caption) {
        text = caption->accessibleName();
    }
    return spokenLine(text);
}

QString spokenLine(const QString& text) {
    QString line = text.simplified();
    if (line.endsWith(':')) line = line.chopped(1).trimmed();
    return line;
}

void nameBy(QWidget* field, const SpokenName& name) {
    auto* const named = dynamic_cast<NamedField*>(field);
    if (!named) return;
    named->setSpokenName(name);
}

TextBox::TextBox(QWidget* window, const QString& name, const QString& text) : QLineEdit(text, window) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTextMargins(5, 0, 5, 0);
}

TextBox* TextBox::withSize(QSize size) {
    size_ = size;
    if (size.height() < theme::kControlHeight) setFontOnce(*this, fontForHeight(size.height(), QFont::Normal));
    return this;
}

TextBox* TextBox::asCell(QSize size) {
    setAlignment(Qt::AlignCenter);
    setTextMargins({});
    return withSize(size);
}

TextBox* TextBox::asHeading(Bgr backColor, QSize size) {
    heading_ = true;
    asCell(size);
    setFontOnce(*this, fontForHeight(size.height(), QFont::Bold));
    setBackColor(backColor);
    setFocusPolicy(Qt::ClickFocus);
    return this;
}

void TextBox::setBackColor(Bgr color) {
    setEnabledColor(*this, QPalette::Base, toColor(color));
    setEnabledColor(*this, QPalette::Text, textColorOn(toColor(color)));
}

void TextBox::setForeColor(Bgr color) {
    setEnabledColor(*this, QPalette::Text, toColor(color));
}

void TextBox::setValue(std::string_view value) {
    // Setting a text lays it out again, even the same one.
    if (const QString text = toQt(value); text != this->text()) setText(text);
    if (cursorPosition() != 0) setCursorPosition(0);  // A text that doesn't fit shows its beginning.
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Left for another control, a text too long for the box shows its beginning again, as `setValue` shows it; left
    // for another window or a menu, it stays as it was. A caret moved where nothing shows would only be read out.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || cursorPosition() == 0) return;
    constexpr int kFrameAndMargins = 8;
    const int room = width() - textMargins().left() - textMargins().right() - kFrameAndMargins;
    if (fontMetrics().horizontalAdvance(text()) > room) setCursorPosition(0);
}

bool TextBox::holdsNumber() const {
    return isNumber(value());
}

double TextBox::number() const {
    return leadingNumber(value());
}

QSize TextBox::minimumSizeHint() const {
    return narrowest(size_);
}

QRect TextBox::characterRect(int offset) const {
    return tremio::characterRect(*this, offset);
}

QRect characterRect(const QLineEdit& box, int offset) {
    // The caret's place tells how far the text is scrolled; the character stands as far from it as their texts differ.
    const QString shown = box.text();
    offset = std::clamp(offset, 0, static_cast<int>(shown.size()));
    const QFontMetrics metrics = box.fontMetrics();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.center().x() - metrics.horizontalAdvance(shown.left(box.cursorPosition()));
    const QRect character(caretX + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                          metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return {box.mapToGlobal(character.topLeft()), character.size()};
}

Qt::Alignment alignmentFor(Qt::Alignment alignment, int textWidth, int roomWidth) {
    if (textWidth <= roomWidth) return alignment;
    return (alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
}

GridCell::GridCell(QWidget* window, const QString& name, QSize size) : QWidget(window), size_(size) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A click makes the box, which takes the focus as a box takes it; the cell itself takes it only from Tab.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::IBeamCursor);
    setFontOnce(*this, fontForHeight(size.height(), QFont::Normal));
    applicationOwned<CellsBesideTheFocus>();
}

void GridCell::setText(const QString& text) {
    if (editor_) {
        editor_->setValue(text.toStdString());
        return;
    }
    if (text == text_) return;
    const QString before = std::exchange(text_, text);
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, text_);
        QAccessible::updateAccessibility(&changed);
    }
}

TextBox& GridCell::editor() {
    if (!editor_) makeEditor();
    return *editor_;
}

void GridCell::makeEditor(std::optional<Qt::FocusReason> focus) {
    // Made with its text, which a reader would otherwise hear typed into it.
    editor_ = (new TextBox(this, {}, std::exchange(text_, {})))->asCell(size_);
    editor_->setSpokenName(spokenName());
    editor_->setGeometry(rect());
    editor_->setCursorPosition(0);  // A text that doesn't fit shows its beginning.
    // Tab comes to the box where it came to the cell.
    setTabOrder(this, editor_);
    editor_->show();
    if (focus) editor_->setFocus(*focus);
    setFocusProxy(editor_);
    // The cell now only holds the box, and says so to a reader that knew it as the text.
    if (QAccessible::isActive()) {
        QAccessibleEvent created(editor_, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessible::State changed;
        changed.focusable = changed.editable = true;
        QAccessibleStateChangeEvent stateChanged(this, changed);
        QAccessible::updateAccessibility(&stateChanged);
    }
}

QSize GridCell::minimumSizeHint() const {
    return narrowest(size_);
}

QRect GridCell::textContents() const {
    const QStyleOptionFrame panel = panelOf(*this);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
}

QPointF GridCell::layOutText(QTextLayout& layout, const QRect& contents) const {
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Where a text box cell puts its line: centred within its margins, or from its beginning where it doesn't fit.
    constexpr int kTextBoxMargin = 2;
    const QRect room = contents.adjusted(kTextBoxMargin, 0, -kTextBoxMargin, 0);
    const int used = qRound(line.naturalTextWidth()) + 1;
    const bool centred = alignmentFor(alignment(), used, room.width()).testFlag(Qt::AlignHCenter);
    const int indent = centred ? (room.width() - used) / 2 : 0;
    const int top = contents.top() + (contents.height() - fontMetrics().height() + 1) / 2;
    return {static_cast<qreal>(room.left() + indent), static_cast<qreal>(top)};
}

QRect GridCell::characterRect(int offset) const {
    if (editor_) return editor_->characterRect(offset);
    offset = std::clamp(offset, 0, static_cast<int>(text_.size()));
    QTextLayout layout(text_, font());
    const QPointF origin = layOutText(layout, textContents());
    const QTextLine line = layout.lineAt(0);
    const qreal left = line.cursorToX(offset);
    const qreal right = offset < text_.size() ? line.cursorToX(offset + 1) : left;
    const QRect character(qRound(origin.x() + left), qRound(origin.y()), qRound(right - left), fontMetrics().height());
    return {mapToGlobal(character.topLeft()), character.size()};
}

int GridCell::offsetAt(QPoint point) const {
    const QPoint local = mapFromGlobal(point);
    if (!rect().contains(local)) return -1;
    if (editor_) return editor_->cursorPositionAt(editor_->mapFromGlobal(point));
    QTextLayout layout(text_, font());
    const QPointF origin = layOutText(layout, textContents());
    return layout.lineAt(0).xToCursor(local.x() - origin.x());
}

bool GridCell::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            // A window without a focus gives it to its first stop once it is active.
            if (!editor_ && !hasFocusInWindow(*this) && tabTarget(window(), true) == this) makeEditor();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The first press on the cell makes the box, which then works out where its text stands, as it would
            // have if it had been painted. The box takes the focus as a clicked box does, and then the press.
            if (!editor_) placeText(editor());
            if (!editor_->hasFocus()) editor_->setFocus(Qt::MouseFocusReason);
            [[fallthrough]];
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::ContextMenu:
            // The box stands over the cell, which keeps only what a press on the cell began.
            if (editor_) {
                const std::unique_ptr<QEvent> passed(event->clone());
                return QCoreApplication::sendEvent(editor_, passed.get());
            }
            break;
        default: break;
    }
    return QWidget::event(event);
}

/// Draws what a text box cell draws: its panel, and its text where the box puts it.
void GridCell::paintEvent(QPaintEvent* /*event*/) {
    if (editor_) return;
    QPainter painter(this);
    const QStyleOptionFrame panel = panelOf(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    if (text_.isEmpty()) return;

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    QTextLayout layout(text_, font());
    const QPointF origin = layOutText(layout, contents);
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin);
}

void GridCell::focusInEvent(QFocusEvent* event) {
    // The focus was set on the cell itself before it had its box: the box takes it for the same reason, so that Tab
    // selects its text.
    if (!editor_) makeEditor(event->reason());
}

void GridCell::resizeEvent(QResizeEvent* /*event*/) {
    if (editor_) editor_->setGeometry(rect());
}

void moveFocusTo(QWidget* control) {
    if (auto* const cell = dynamic_cast<GridCell*>(control)) control = &cell->editor();
    while (control->focusProxy()) control = control->focusProxy();
    QWidget* const window = control->window();
    QWidget* const before = window->focusWidget();
    control->setFocus(Qt::OtherFocusReason);
    if (window->focusWidget() != control) return;
    // A window that isn't active only notes where its focus is, and tells no control: the box that had it would keep
    // its selection, and the activation that brings the focus here would select nothing.
    if (QLineEdit* const box = before && before != control ? typingBox(before) : nullptr) box->deselect();
    if (QLineEdit* const box = typingBox(control)) {
        const QWidget* const inFront = QApplication::activeModalWidget();
        SelectedOnActivation::cancel(*control);
        if (QApplication::activeWindow() == window && (!inFront || inFront == window)) {
            box->selectAll();
        } else {
            new SelectedOnActivation(*control, *box);
        }
    }
    // It may have had the focus already, where the page had been scrolled away from it.
    bringIntoSight(*control);
}

Label::Label(QWidget* window, const QString& name, const QString& text) : QLabel(window) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(text);
}

Label* Label::asCaption() {
    return withFont(theme::font(theme::kSmallTextSize, QFont::Bold), backColor_ ? theme::kText : theme::kMutedText);
}

Label* Label::asTitle() {
    return withFont(theme::font(theme::kTextSize, QFont::Bold), theme::kBand);
}

Label* Label::asNote() {
    setWordWrap(true);
    return asUnit();
}

Label* Label::asUnit() {
    return withFont(theme::font(), theme::kMutedText);
}

Label* Label::asLegend() {
    keepsBlanks_ = true;
    setWordWrap(true);
    return asUnit();
}

Label* Label::asHeading(Bgr backColor, QSize size) {
    size_ = size;
    setAlignment(Qt::AlignCenter);
    setFontOnce(*this, fontForHeight(size.height(), QFont::Bold));
    return withBackColor(backColor);
}

Label* Label::withBackColor(Bgr color) {
    setBackColor(color);
    return this;
}

Label* Label::speakingAs(const QString& pattern) {
    spokenPattern_ = pattern;
    return this;
}

QString Label::spoken() const {
    if (!spokenPattern_.isEmpty()) return QString(spokenPattern_).replace("%1", text());
    return accessibleName().isEmpty() ? text() : accessibleName();
}

Label* Label::withForeColor(Bgr color) {
    foreColor_ = color;
    return this;
}

Label* Label::withFont(const QFont& font, const QColor& color) {
    setFontOnce(*this, font);
    setEnabledColor(*this, QPalette::WindowText, color);
    return this;
}

Label* Label::elidedToFit() {
    elides_ = true;
    setWordWrap(false);
    updateGeometry();
    return this;
}

void Label::setBackColor(Bgr color) {
    backColor_ = color;
    setEnabledColor(*this, QPalette::WindowText, textColorOn(toColor(color)));
    updateGeometry();
    update();
}

QSize Label::sizeHint() const {
    constexpr int kComfortableLine = 420;
    return sizeWithin(kComfortableLine).expandedTo(size_);
}

QSize Label::minimumSizeHint() const {
    if (wordWrap()) return {sizeWithin(1).width(), sizeWithin(QWIDGETSIZE_MAX).height()};
    if (elides_) {
        const QSize whole = sizeWithin(QWIDGETSIZE_MAX);
        return {std::min(whole.width(),
                         fontMetrics().horizontalAdvance(QChar(0x2026)) + padding().left() + padding().right()),
                whole.height()};
    }
    return sizeWithin(QWIDGETSIZE_MAX).expandedTo(narrowest(size_));
}

int Label::heightForWidth(int width) const {
    return std::max(sizeWithin(width).height(), size_.height());
}

void Label::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (backColor_) {
        const QColor fill = isEnabled() ? toColor(*backColor_) : theme::kDisabledSurface;
        theme::drawPanel(painter, rect(), fill, fill, 4);
    }
    if (foreColor_ && isEnabled()) painter.setPen(toColor(*foreColor_));
    const QRect room = rect() - padding();
    const QString drawn = elides_ ? fontMetrics().elidedText(drawnText(), Qt::ElideRight, room.width()) : drawnText();
    painter.drawText(room, static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), drawn);
}

void Label::mousePressEvent(QMouseEvent* event) {
    auto* const button = qobject_cast<QAbstractButton*>(buddy());
    if (!button || event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    button->click();
}

QString Label::drawnText() const {
    QString drawn = text().trimmed();
    if (keepsBlanks_) {
        // A line breaks only between entries: a blank alone is part of its entry.
        for (qsizetype i = 1; i + 1 < drawn.size(); ++i) {
            if (drawn[i] == ' ' && drawn[i - 1] != ' ' && drawn[i + 1] != ' ') drawn[i] = QChar::Nbsp;
        }
        return drawn;
    }
    for (qsizetype run = 0; (run = drawn.indexOf("    ", run)) >= 0;) {
        while (drawn[run + 1] == ' ') drawn.remove(run, 1);
    }
    return drawn;
}

QMargins Label::padding() const {
    return backColor_ ? QMargins(6, 3, 6, 3) : QMargins();
}

QSize Label::sizeWithin(int width) const {
    // Layouts ask again and again, and a long wrapped text takes long to measure.
    const Measure wanted{width, text(), font(), wordWrap(), padding(), {}};
    for (const Measure& earlier : measures_) {
        if (earlier.sameAs(wanted)) return earlier.size;
    }
    // A text that doesn't wrap takes its own width in any room.
    const int room = wordWrap() ? std::max(1, width - padding().left() - padding().right()) : QWIDGETSIZE_MAX;
    Measure& made = measures_[nextMeasure_++ % measures_.size()];
    made = wanted;
    made.size = measured(fontMetrics(), font(), room, wordWrap(), drawnText()).grownBy(padding());
    return made.size;
}

ComboBox::ComboBox(QWidget* window, const QString& name, Typing typing, const QStringList& entries)
    : QComboBox(window) {
    setObjectName(name);
    if (typing == Typing::Allowed) {
        auto* const edit = new QLineEdit(this);
        edit->setCompleter(noCompleter());
        setLineEdit(edit);
        setCompleter(nullptr);
    }
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(15);
    addItems(entries);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, &ComboBox::react);
}

ComboBox* ComboBox::withSize(QSize size) {
    size_ = size;
    setFontOnce(*this, fontForHeight(size.height(), QFont::Normal));
    return this;
}

void ComboBox::showEntry(int position) {
    setCurrentIndex(position);
    if (isEditable()) setEditText(itemText(position));
}

void ComboBox::choose(int position) {
    showEntry(position);
    react();
}

int ComboBox::position() const {
    return findText(currentText());
}

double ComboBox::number() const {
    return leadingNumber(value());
}

QSize ComboBox::sizeHint() const {
    return size_;
}

QSize ComboBox::minimumSizeHint() const {
    return size_;
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    // Scrolling a form must not change the lists that pass under the pointer.
    if (!hasFocus()) return event->ignore();
    QComboBox::wheelEvent(event);
}

void ComboBox::changeEvent(QEvent* event) {
    // A list would build its drop-down only to give it the font, which the drop-down takes anyway when it is built.
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView*>()) return QWidget::changeEvent(event);
    QComboBox::changeEvent(event);
}

void ComboBox::react() const {
    if (reaction_) reaction_();
}

CountList::CountList(QWidget* window, const QString& name, int first, int last)
    : ComboBox(window, name, Typing::Allowed, countEntries(first, last)), first_(first) {}

std::optional<int> CountList::spelled() const {
    return parseWhole(value(), first_, first_ + count() - 1);
}

int CountList::spelledCount() const {
    return spelled().value_or(0);
}

int CountList::entryNamed() const {
    const std::optional<int> count = spelled();
    return count ? *count - first_ : -1;
}

QStringList countEntries(int first, int last) {
    QStringList entries;
    for (int count = first; count <= last; ++count) entries << QString::number(count);
    return entries;
}

OptionButton::OptionButton(QWidget* window, const QString& name, const QString& caption)
    : QRadioButton(caption, window) {
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, [this](bool chosen) {
        settleTabStop();
        if (chosen) react();
    });
}

bool OptionButton::event(QEvent* event) {
    const bool handled = QRadioButton::event(event);
    // Where the group or the options that Tab can enter change.
    switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange: settleTabStop(); break;
        default: break;
    }
    return handled;
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    // An option that takes the focus from here leaves Tab only itself again, as it comes in.
    settleTabStop();
}

void OptionButton::settleTabStop() const {
    if (!parentWidget() || !autoExclusive()) return;
    // The group as Qt's own exclusion finds it.
    QList<QAbstractButton*> group = parentWidget()->findChildren<QAbstractButton*>();
    group.removeIf([](const QAbstractButton* option) { return !option->autoExclusive() || option->group(); });
    const auto enterable = [](const QAbstractButton* option) {
        return option->isChecked() && option->isEnabled() && !option->isHidden();
    };
    const bool chosen = std::ranges::any_of(group, enterable);
    for (QAbstractButton* option : group) {
        const int policy = option->focusPolicy();
        option->setFocusPolicy(static_cast<Qt::FocusPolicy>(!chosen || enterable(option) ? policy | Qt::TabFocus
                                                                                         : policy & ~Qt::TabFocus));
    }
}

void OptionButton::choose() {
    if (isChecked()) return react();
    setChecked(true);
}

void OptionButton::react() const {
    if (reaction_) reaction_();
}

CheckBox::CheckBox(QWidget* window, const QString& name) : QCheckBox(window) {
    setObjectName(name);
}

ListBox::ListBox(QWidget* window, const QString& name, const QStringList& entries) : QListWidget(window) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setViewportMargins(3, 2, 3, 2);
    addItems(entries);
}

QSize ListBox::sizeHint() const {
    return QSize(kCellSize.width(), count() * sizeHintForRow(0) + 2 * frameWidth()).grownBy(viewportMargins());
}

}  // namespace tremio
