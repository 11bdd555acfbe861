#pragma once

#include <QTextEdit>
#include <QTimer>

#include "core/Report.h"

namespace tremio {

/// Shows a report with its print zones, whole: nothing wraps, and the page that holds it scrolls. It takes a caret and
/// a selection from the keyboard and the mouse, which the page follows, and stays read-only.
class ReportArea : public QTextEdit {
public:
    ReportArea(QWidget* window, const QString& name);

    /// Replaces what was shown.
    void write(const Report& report);

    /// Whether only blanks stand before the caret: the report is at its start.
    bool isAtFirstText() const { return textCursor().position() <= firstText_; }

    /// The size of the whole report, which it never shows less of.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// Moves the caret by the height of what the page shows of the report, as Page Up and Page Down do in a view of
    /// its own.
    void turnPage(int direction, QTextCursor::MoveMode mode);
    /// Moves the caret, or the end of the selection, no further back than the first text.
    void placeCaret(int position, QTextCursor::MoveMode mode);
    /// Keeps the caret and the selection out of the flattened opening lines, and the caret that the keys move in sight.
    void followCaret();
    /// Hands a mouse event to the text, which places the caret where it points.
    template <typename Handle>
    void point(Handle handle);
    /// One step of a drag held past the edge of what the page shows: the page scrolls and the selection follows.
    void dragOn();

    /// Where the report's first text begins, as it stands.
    int firstText_ = 0;
    bool reachedByKeyboard_ = false;
    bool pointing_ = false;
    QPoint pointer_;
    QTimer drag_;
};

}  // namespace tremio
