#pragma once

#include <QTextEdit>

#include "core/Report.h"

namespace tremio {

/// Shows a report with its print zones, whole: nothing wraps, and the page that holds it scrolls. It takes a caret and
/// a selection from the keyboard and the mouse, which the page follows, and stays read-only.
class ReportArea : public QTextEdit {
public:
    ReportArea(QWidget* window, const QString& name);

    /// Replaces what was shown.
    void write(const Report& report);

    /// The size of the whole report, which it never shows less of.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// Moves the caret by the height of what the page shows of the report, as Page Up and Page Down do in a view of
    /// its own.
    void turnPage(int direction, QTextCursor::MoveMode mode);

    bool reachedByKeyboard_ = false;
};

}  // namespace tremio
