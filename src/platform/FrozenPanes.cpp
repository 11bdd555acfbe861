#include "platform/FrozenPanes.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace tremio {
namespace {

/// Shows what of its band falls within it.
QWidget* viewOf(QWidget* band, QWidget* area) {
    auto* view = new QWidget(area);
    band->setParent(view);
    band->move(0, 0);
    return view;
}

}  // namespace

FrozenPanes::FrozenPanes(QWidget* page, QWidget* headings, QWidget* columns, QWidget* corner, QSize gap)
    : headings_(headings),
      columns_(columns),
      corner_(corner),
      headingsView_(viewOf(headings, this)),
      columnsView_(viewOf(columns, this)),
      gap_(gap) {
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    corner->setParent(this);
    addScrollBarWidget(besideHorizontalBar_, Qt::AlignLeft);
    addScrollBarWidget(besideVerticalBar_, Qt::AlignTop);
    setCornerWidget(new QWidget);
    setWidget(page);
    for (QWidget* panel : {page, viewport()}) panel->setAutoFillBackground(false);
    for (QWidget* watched : {viewport(), headings, columns, corner, headingsView_, columnsView_, besideHorizontalBar_,
                             besideVerticalBar_, cornerWidget()}) {
        watched->installEventFilter(this);
    }
    for (QWidget* control : columns->findChildren<QWidget*>()) control->installEventFilter(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int scrolled) { headings_->move(-scrolled, 0); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int scrolled) { columns_->move(0, -scrolled); });
}

bool FrozenPanes::isBeside(const QObject* watched) const {
    return watched == headingsView_ || watched == columnsView_ || watched == corner_ ||
           watched == besideHorizontalBar_ || watched == besideVerticalBar_ || watched == cornerWidget();
}

std::vector<QWidget*> FrozenPanes::readingOrder() const {
    std::vector<QWidget*> parts = {corner_, headingsView_, columnsView_};
    for (QObject* child : children()) {
        auto* const part = qobject_cast<QWidget*>(child);
        if (part && !part->isWindow() && std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
    }
    return parts;
}

bool FrozenPanes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        showFocused(static_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::Wheel && isBeside(watched)) {
        // What the wheel doesn't turn within a band comes to the band's view, or to a blank beside the bars: it
        // scrolls the page as over the page, and goes on to what holds the panes where the page can't move.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return event->isAccepted();
    } else if (watched == viewport() || watched == headings_ || watched == columns_ || watched == corner_) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) placeBands();
    }
    return QScrollArea::eventFilter(watched, event);
}

void FrozenPanes::placeBands() {
    const QMargins margins(bandWidth(), bandHeight(), 0, 0);
    if (viewportMargins() != margins) setViewportMargins(margins);
    besideHorizontalBar_->setFixedWidth(bandWidth());
    besideVerticalBar_->setFixedHeight(bandHeight());
    const QRect page = viewport()->geometry();
    corner_->move(page.left() - bandWidth(), page.top() - bandHeight());
    headingsView_->setGeometry(page.left(), corner_->y(), page.width(), corner_->height());
    columnsView_->setGeometry(corner_->x(), page.top(), corner_->width(), page.height());
}

/// A page's control that takes the focus comes into sight as any focused control does; one of the columns needs the
/// page to follow, before anything that shows the focus looks where it is.
void FrozenPanes::showFocused(QWidget* focused) {
    if (!columns_->isAncestorOf(focused)) return;
    const QRect control(focused->mapTo(columns_, QPoint()), focused->size());
    QScrollBar* const bar = verticalScrollBar();
    const int shownFrom = control.top() + control.height() - viewport()->height();
    bar->setValue(std::min(control.top(), std::max(bar->value(), shownFrom)));
}

}  // namespace tremio
