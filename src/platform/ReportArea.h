#pragma once

#include <QTextEdit>

#include "core/Report.h"

namespace tremio {

/// Shows a report with its print zones. Nothing wraps; what doesn't fit scrolls.
class ReportArea : public QTextEdit {
public:
    ReportArea(QWidget* window, const QString& name);

    /// Replaces what was shown.
    void write(const Report& report);

    /// The size of the whole report.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool reachedByKeyboard_ = false;
};

}  // namespace tremio
