#include "platform/ReportArea.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QtMath>

#include "platform/Controls.h"
#include "platform/Page.h"
#include "platform/Theme.h"

namespace tremio {
namespace {

/// Many reports open with a block of blank lines; on screen that would only push the results out of sight.
void flattenOpeningBlanks(QTextDocument& document) {
    QTextBlockFormat flat;
    flat.setLineHeight(1, QTextBlockFormat::FixedHeight);
    for (QTextBlock block = document.begin(); block.next().isValid() && block.text().trimmed().isEmpty();
         block = block.next()) {
        QTextCursor(block).setBlockFormat(flat);
    }
}

}  // namespace

ReportArea::ReportArea(QWidget* window, const QString& name) : QTextEdit(window) {
    setObjectName(name);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setFrameShape(NoFrame);
    setLineWrapMode(NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFont(theme::reportFont(theme::kTextSize));
    setTabStopDistance(kPrintZoneEms * theme::kTextSize);
    document()->setUseDesignMetrics(true);

    QPalette neverGreyed = palette();
    neverGreyed.setColor(QPalette::Base, theme::kSurface);
    neverGreyed.setColor(QPalette::Text, theme::kText);
    setPalette(neverGreyed);

    // However the text is replaced, before the caret moves in it.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        static const QRegularExpression text("\\S");
        const QTextCursor found = document()->find(text);
        firstText_ = found.isNull() ? 0 : found.selectionStart();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, &ReportArea::followCaret);
    drag_.setSingleShot(true);
    connect(&drag_, &QTimer::timeout, this, &ReportArea::dragOn);
}

void ReportArea::write(const Report& report) {
    QTextCursor(document()).setBlockFormat({});
    setPlainText(toQt(report.text()));
    flattenOpeningBlanks(*document());
    // The caret starts where the reading does.
    QTextCursor start(document());
    start.setPosition(firstText_);
    setTextCursor(start);
    // All reports start at one place in their card.
    setViewportMargins(report.isIndented() ? 0 : qRound(tabStopDistance()), 0, 0, 0);
    updateGeometry();
}

QSize ReportArea::sizeHint() const {
    constexpr int kCaretWidth = 2;
    const QMargins margins = viewportMargins();
    return {qCeil(document()->idealWidth()) + margins.left() + kCaretWidth, qCeil(document()->size().height())};
}

void ReportArea::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (!hasFocus() || !reachedByKeyboard_) return;
    QPainter painter(viewport());
    theme::drawPanel(painter, viewport()->rect(), Qt::transparent, theme::kAccent, 4);
}

void ReportArea::focusInEvent(QFocusEvent* event) {
    // Back from its copy menu, as it was.
    if (event->reason() != Qt::PopupFocusReason) {
        reachedByKeyboard_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    }
    QTextEdit::focusInEvent(event);
}

void ReportArea::keyPressEvent(QKeyEvent* event) {
    const std::pair<QKeySequence::StandardKey, std::pair<int, QTextCursor::MoveMode>> pageKeys[] = {
        {QKeySequence::MoveToNextPage, {1, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToPreviousPage, {-1, QTextCursor::MoveAnchor}},
        {QKeySequence::SelectNextPage, {1, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectPreviousPage, {-1, QTextCursor::KeepAnchor}},
    };
    for (const auto& [key, move] : pageKeys) {
        if (event->matches(key)) return turnPage(move.first, move.second);
    }
    // The keys that move the caret back, or select back, stop it at the first text rather than in the opening lines.
    struct BackKey {
        QTextCursor::MoveOperation move;
        QKeySequence::StandardKey moving;
        QKeySequence::StandardKey selecting;
    };
    const BackKey backKeys[] = {
        {QTextCursor::Left, QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        {QTextCursor::WordLeft, QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        {QTextCursor::Up, QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine},
        {QTextCursor::StartOfLine, QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        {QTextCursor::StartOfBlock, QKeySequence::MoveToStartOfBlock, QKeySequence::SelectStartOfBlock},
        {QTextCursor::Start, QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
    };
    for (const BackKey& back : backKeys) {
        const bool moving = event->matches(back.moving);
        if (!moving && !event->matches(back.selecting)) continue;
        const QTextCursor::MoveMode mode = moving ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor;
        QTextCursor moved = textCursor();
        moved.movePosition(back.move, mode);
        if (moved.position() < firstText_) return placeCaret(firstText_, mode);
        break;
    }
    QTextEdit::keyPressEvent(event);
    // As a text box shows its caret after each key that it takes, also one that leaves the caret where it was, such as
    // Ctrl+Home at the first text.
    if (event->isAccepted() && hasFocus()) bringIntoSight(*this);
}

void ReportArea::placeCaret(int position, QTextCursor::MoveMode mode) {
    QTextCursor placed = textCursor();
    placed.setPosition(std::max(position, firstText_), mode);
    // A caret that stays where it is tells a reader nothing, but is still brought into sight.
    if (placed.position() == textCursor().position() && placed.anchor() == textCursor().anchor()) return followCaret();
    setTextCursor(placed);
}

void ReportArea::turnPage(int direction, QTextCursor::MoveMode mode) {
    const int shown = shownPart(*this).height();
    const QRect caret = cursorRect();
    const int target = caret.center().y() + direction * std::max(shown - caret.height(), caret.height());
    if (target < 0 || target >= viewport()->height()) {
        return placeCaret(direction > 0 ? static_cast<int>(document()->characterCount()) - 1 : firstText_, mode);
    }
    placeCaret(cursorForPosition({caret.center().x(), target}).position(), mode);
}

void ReportArea::followCaret() {
    QTextCursor caret = textCursor();
    if (caret.anchor() < firstText_ || caret.position() < firstText_) {
        const int anchor = std::max(caret.anchor(), firstText_);
        caret.setPosition(anchor);
        caret.setPosition(std::max(textCursor().position(), firstText_), QTextCursor::KeepAnchor);
        return setTextCursor(caret);  // Which follows the caret in its turn.
    }
    if (hasFocus() && !pointing_) bringIntoSight(*this);
}

template <typename Handle>
void ReportArea::point(Handle handle) {
    pointing_ = true;
    handle();
    pointing_ = false;
}

void ReportArea::mousePressEvent(QMouseEvent* event) {
    point([&] { QTextEdit::mousePressEvent(event); });
    // The line clicked, where a view shows only a part of it: the one under the pointer, since a press in the selection
    // leaves the caret where it was until the button comes up. Only the left button places the caret; the others leave
    // the page where it is, with the caret out of sight if it was.
    if (event->button() == Qt::LeftButton) {
        const QRect line = cursorRect(cursorForPosition(event->position().toPoint()));
        bringIntoSight(*this, line.translated(viewport()->pos()));
    }
}

void ReportArea::mouseDoubleClickEvent(QMouseEvent* event) {
    point([&] { QTextEdit::mouseDoubleClickEvent(event); });
}

void ReportArea::mouseMoveEvent(QMouseEvent* event) {
    point([&] { QTextEdit::mouseMoveEvent(event); });
    pointer_ = event->globalPosition().toPoint();
    constexpr int kFirstStep = 50;
    if ((event->buttons() & Qt::LeftButton) && !drag_.isActive()) drag_.start(kFirstStep);
}

void ReportArea::mouseReleaseEvent(QMouseEvent* event) {
    drag_.stop();
    point([&] { QTextEdit::mouseReleaseEvent(event); });
}

void ReportArea::dragOn() {
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
    if (const std::optional<int> wait = scrollTowards(*this, pointer_)) {
        QMouseEvent moved(QEvent::MouseMove, viewport()->mapFromGlobal(pointer_), pointer_, Qt::NoButton,
                          Qt::LeftButton, QGuiApplication::keyboardModifiers());
        point([&] { QTextEdit::mouseMoveEvent(&moved); });
        drag_.start(*wait);
    }
    // Held above the report's first line, the selection ends at its start, which the page shows as Ctrl+Home does.
    if (mapFromGlobal(pointer_).y() < shownPart(*this).top() && isAtFirstText()) {
        bringIntoSight(*this);
    }
}

void ReportArea::scrollContentsBy(int dx, int dy) {
    QTextEdit::scrollContentsBy(dx, dy);
    viewport()->update();  // The focus frame stays where it is.
}

}  // namespace tremio
