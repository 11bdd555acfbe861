#include "platform/ReportArea.h"

#include <QPainter>
#include <QTextBlock>
#include <QtMath>

#include "platform/Controls.h"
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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFont(theme::reportFont(theme::kTextSize));
    setTabStopDistance(kPrintZoneEms * theme::kTextSize);
    document()->setUseDesignMetrics(true);

    QPalette neverGreyed = palette();
    neverGreyed.setColor(QPalette::Base, theme::kSurface);
    neverGreyed.setColor(QPalette::Text, theme::kText);
    setPalette(neverGreyed);
}

void ReportArea::write(const Report& report) {
    QTextCursor(document()).setBlockFormat({});
    setPlainText(toQt(report.text()));
    flattenOpeningBlanks(*document());
    // All reports start at one place in their card.
    setViewportMargins(report.isIndented() ? 0 : qRound(tabStopDistance()), 0, 0, 0);
    updateGeometry();
}

QSize ReportArea::sizeHint() const {
    return {qCeil(document()->idealWidth()), qCeil(document()->size().height())};
}

void ReportArea::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (!hasFocus() || !reachedByKeyboard_) return;
    QPainter painter(viewport());
    theme::drawPanel(painter, viewport()->rect(), Qt::transparent, theme::kAccent, 4);
}

void ReportArea::focusInEvent(QFocusEvent* event) {
    reachedByKeyboard_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QTextEdit::focusInEvent(event);
}

void ReportArea::scrollContentsBy(int dx, int dy) {
    QTextEdit::scrollContentsBy(dx, dy);
    viewport()->update();  // The focus frame stays where it is.
}

}  // namespace tremio
