#include "platform/GridCell.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/ApplicationOwned.h"
#include "platform/ControlLook.h"

namespace tremio {
namespace {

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

}  // namespace tremio
