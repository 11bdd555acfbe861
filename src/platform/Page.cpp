#include "platform/Page.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/ApplicationOwned.h"
#include "platform/Controls.h"
#include "platform/ReportArea.h"

namespace tremio {
namespace {

/// Whether a page brings its focus back into sight as it is resized or laid out anew: until the student scrolls it
/// with the wheel or a scroll bar, and again once the focus comes into sight.
bool followsTheFocus(const QWidget& page);
/// The pages that hold the control follow the focus again.
void followFocus(const QWidget& control);

/// Scrolls the pages that hold the control to show it, as `bringIntoSight` does, but a text at its start from the
/// pages' top-left corner only `toStart`.
void showInSight(QWidget& control, bool toStart);

/// Brings the focused control into sight if the page holds it and follows the focus. As it is resized or laid out
/// anew, what is in sight stays, a text's start too.
void keepFocusIn(const QWidget& page) {
    if (QWidget* const focused = QApplication::focusWidget();
        focused && page.isAncestorOf(focused) && followsTheFocus(page)) {
        showInSight(*focused, false);
    }
}

/// Invalidates a layout with the layouts nested in it, whose sizes it keeps, but not those of the widgets it holds.
void invalidateWithNested(QLayout& layout) {
    layout.invalidate();
    for (int i = 0; i < layout.count(); ++i) {
        if (QLayout* const nested = layout.itemAt(i)->layout()) invalidateWithNested(*nested);
    }
}

/// With wrapped text inside, a scroll area would give its content the height that it prefers. This one asks only for
/// what its rows need, and the page scrolls when the window is smaller. Laid out anew, it shows the focus again.
class ScrolledContent : public QWidget {
public:
    /// What the view shows of the page across, within the page's margins: `whole` without a vertical scroll bar, and
    /// `kept` with one, the width that the items of its columns keep to where the page is wider than `whole`. Both
    /// follow the view's size alone, so that they stay as the bar comes and goes.
    struct Sight {
        int whole = QWIDGETSIZE_MAX;
        int kept = QWIDGETSIZE_MAX;
        bool operator==(const Sight&) const = default;
    };

    const Sight& sight() const { return sight_; }

    void setSight(const Sight& sight) {
        if (sight == sight_ || !layout()) return;
        const QMargins margins = layout()->contentsMargins();
        const bool wider =
            layout()->minimumSize().width() - margins.left() - margins.right() > std::min(sight.whole, sight_.whole);
        sight_ = sight;
        // Where the page is or was wider than its view, its items change width though the page may not, and the
        // boxes keep the heights that they measured for the page's width.
        if (wider) invalidateWithNested(*layout());
    }

    int heightForWidth(int width) const override { return layout() ? layout()->minimumHeightForWidth(width) : 0; }

protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        // By now the layout has placed the controls.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) keepFocusIn(*this);
        return handled;
    }

private:
    Sight sight_;
};

/// One item of a page's column, laid out within the width that the page's view shows where the page is wider.
class WithinSight : public QLayout {
public:
    explicit WithinSight(const Item& item) {
        setContentsMargins({});
        if (item.widget) {
            addChildWidget(item.widget);
            content_ = new QWidgetItemV2(item.widget);
        } else {
            addChildLayout(item.layout);
            content_ = item.layout;
        }
        content_->setAlignment(item.alignment);
    }
    ~WithinSight() override { delete content_; }

    void addItem(QLayoutItem* /*item*/) override { Q_ASSERT(false); }
    int count() const override { return content_ ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? content_ : nullptr; }
    QLayoutItem* takeAt(int index) override {
        if (index != 0 || !content_) return nullptr;
        if (QLayout* const nested = content_->layout(); nested && nested->parent() == this) nested->setParent(nullptr);
        return std::exchange(content_, nullptr);
    }

    QSize sizeHint() const override { return content_ ? content_->sizeHint() : QSize(); }
    QSize minimumSize() const override { return content_ ? content_->minimumSize() : QSize(); }
    QSize maximumSize() const override { return content_ ? content_->maximumSize() : QSize(); }
    Qt::Orientations expandingDirections() const override {
        return content_ ? content_->expandingDirections() : Qt::Orientations();
    }
    bool hasHeightForWidth() const override { return content_ && content_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return content_->heightForWidth(kept(width)); }
    int minimumHeightForWidth(int width) const override { return content_->minimumHeightForWidth(kept(width)); }

    void setGeometry(const QRect& place) override {
        QLayout::setGeometry(place);
        if (content_) content_->setGeometry({place.topLeft(), QSize(kept(place.width()), place.height())});
    }

private:
    int kept(int width) const {
        const auto* const page = dynamic_cast<const ScrolledContent*>(parentWidget());
        if (!page || width <= page->sight().whole) return width;
        return std::min(width, std::max(page->sight().kept, content_->minimumSize().width()));
    }

    QLayoutItem* content_ = nullptr;
};

/// Wherever the focus goes, the pages around it scroll to show it. A window that gets its focus back, as from another
/// program or from a menu, stays where it was scrolled. A click never moves what it points at: it brings into sight
/// only a control that it finds partly hidden, and a text only the line that it points at.
struct FocusInSight : QObject {
    explicit FocusInSight(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
        auto& focused = *static_cast<QWidget*>(watched);
        switch (static_cast<const QFocusEvent*>(event)->reason()) {
            // Back from another program, or from a menu such as a text's copy menu, to where it was.
            case Qt::ActiveWindowFocusReason:
            case Qt::PopupFocusReason: break;
            case Qt::MouseFocusReason:
                if (qobject_cast<QTextEdit*>(&focused)) break;
                // What is clicked in sight is followed where it is.
                if (shownPart(focused) == focused.rect()) {
                    followFocus(focused);
                } else {
                    bringIntoSight(focused);
                }
                break;
            default: bringIntoSight(focused);
        }
        return false;
    }
};

class ScrollArea : public QScrollArea {
public:
    explicit ScrollArea(ScrolledContent* content) {
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(content);
        content->setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
        applicationOwned<FocusInSight>();
        // The wheel and the bars, which the program's own scrolling doesn't touch, leave the page where the student
        // puts it.
        for (const QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
            connect(bar, &QAbstractSlider::actionTriggered, this, [this] { follows_ = false; });
        }
    }

    QSize sizeHint() const override { return widget()->sizeHint(); }

    bool follows() const { return follows_; }
    void follow() { follows_ = true; }

protected:
    /// At any size, the page shows what has the focus.
    void resizeEvent(QResizeEvent* event) override {
        auto* const page = static_cast<ScrolledContent*>(widget());
        const QMargins margins = page->layout() ? page->layout()->contentsMargins() : QMargins();
        const int whole = contentsRect().width() - margins.left() - margins.right();
        page->setSight({whole, whole - verticalScrollBar()->sizeHint().width()});
        QScrollArea::resizeEvent(event);
        // A page whose width stays is laid out anew within its view's.
        if (page->layout()) page->layout()->activate();
        keepFocusIn(*page);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::event(event);
    }

    /// Qt's scroll area would then show only the caret of a text box, and 50 pixels round it.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

private:
    bool follows_ = true;
};

bool followsTheFocus(const QWidget& page) {
    const QWidget* const view = page.parentWidget();
    const auto* const area = dynamic_cast<const ScrollArea*>(view ? view->parentWidget() : nullptr);
    return !area || area->follows();
}

void followFocus(const QWidget& control) {
    for (QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        if (auto* const area = dynamic_cast<ScrollArea*>(up)) area->follow();
    }
}

/// A range along one axis of a view, from its first pixel to the one after its last.
using Span = std::pair<int, int>;

/// How far from its start a page holds only its margins, and the card round what stands there.
constexpr int kPageMargins = 48;

/// How far to scroll a view of `room` pixels, `scrolled` pixels from the page's start, so that it shows `range`, with
/// `wide` (the range with its captions) where that fits; failing that, the part `within` that stands for the range, a
/// caret, or else its beginning: half a view of it. What the view shows already stays where it is, and a view that
/// goes back to show what only the page's margins precede goes back to the page's start.
///
/// A text, which the keys read through its caret, is shown with its card and what only the page's margins precede,
/// where that fits, or else by its caret alone: so with a text a little larger than the view, the page stays at its
/// start and at its left edge for as long as the caret is in sight there.
int scrollToShow(Span range, Span wide, std::optional<Span> within, int room, int scrolled) {
    constexpr int kMargin = 4;
    const auto fromPageStart = [scrolled](Span span) {
        return span.first + scrolled <= kPageMargins ? Span(-scrolled, span.second) : span;
    };
    const auto fits = [room](Span span, int margin) { return span.second - span.first + 2 * margin <= room; };
    if (within) {
        wide = fromPageStart(wide);
        within = fromPageStart(*within);
    }
    Span target = range;
    int margin = 0;
    if (fits(wide, kMargin)) {
        target = wide;
        margin = kMargin;
    } else if (fits(wide, 0)) {
        target = wide;
    } else if (within || !fits(range, 0)) {
        target = within.value_or(Span(range.first - kMargin, range.first + room / 2));
    }
    if (target.first >= 0 && target.second <= room) return 0;
    // Where only the page's margins lie before it, to the page's start.
    if (target.first < 0) {
        const bool fromStart = target.first + scrolled <= kPageMargins && target.second + scrolled <= room;
        return fromStart ? -scrolled : target.first - margin;
    }
    return target.second + margin - room;
}

QRect placeIn(const QWidget& view, const QWidget& control, const QRect& rect) {
    return {view.mapFromGlobal(control.mapToGlobal(rect.topLeft())), rect.size()};
}

/// Scrolls each page that holds the control, the innermost first, to show its `part`, with the widgets `beside` it
/// where they fit, or failing that `within`, all in the control's coordinates. `fromStart`, each page goes to its
/// start along each axis where it shows `within` from there.
void showInPages(QWidget& control, const QRect& part, const std::vector<const QWidget*>& beside,
                 const std::optional<QRect>& within, bool fromStart = false) {
    std::vector<const QWidget*> passed;
    for (QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        auto* const area = qobject_cast<QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&control)) continue;
        if (auto* const ours = dynamic_cast<ScrollArea*>(area)) ours->follow();
        const QWidget& view = *area->viewport();
        // What the views within this one show of the part.
        QRect whole = placeIn(view, control, part);
        for (const QWidget* inner : passed) whole &= placeIn(view, *inner, inner->rect());
        if (whole.isEmpty()) return;
        QRect wide = whole;
        for (const QWidget* other : beside) {
            if (isShown(other) && area->widget()->isAncestorOf(other)) wide |= placeIn(view, *other, other->rect());
        }
        const QRect stand = within ? placeIn(view, control, *within) & wide : QRect();
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const auto span = [orientation](const QRect& rect) {
                return orientation == Qt::Horizontal ? Span(rect.left(), rect.right() + 1)
                                                     : Span(rect.top(), rect.bottom() + 1);
            };
            QScrollBar* const bar =
                orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
            const int room = orientation == Qt::Horizontal ? view.width() : view.height();
            const int scrolled = bar->value() - bar->minimum();
            if (fromStart && within && span(stand).second + scrolled <= room) {
                bar->setValue(bar->minimum());
                continue;
            }
            bar->setValue(bar->value() + scrollToShow(span(whole), span(wide),
                                                      within ? std::optional(span(stand)) : std::nullopt, room,
                                                      scrolled));
        }
        passed.push_back(&view);
    }
}

void showInSight(QWidget& control, bool toStart) {
    if (!control.isVisible()) return;
    // What stands for a text too large for the view: its caret, and a line round it.
    std::optional<QRect> caret;
    bool fromStart = false;
    if (const auto* text = qobject_cast<const QTextEdit*>(&control)) {
        const QRect line = text->cursorRect();
        caret = placeIn(control, *text->viewport(),
                        line.adjusted(-line.height(), -line.height(), line.height(), line.height()));
        const auto* const report = dynamic_cast<const ReportArea*>(text);
        fromStart = toStart && report && report->isAtFirstText();
    }
    std::vector<const QWidget*> captions;
    if (const auto* field = dynamic_cast<const NamedField*>(&control)) captions = field->spokenName().captions();
    // A text in a card, such as a report, is shown with its card.
    if (const auto* card = dynamic_cast<const Card*>(control.parentWidget()); caret && card) captions.push_back(card);
    showInPages(control, control.rect(), captions, caret, fromStart);
}

}  // namespace

Item withinSight(const Item& item) {
    if (!item.widget && !item.layout) return item;
    return grow(new WithinSight(item), item.stretch);
}

QWidget* scrolling(QBoxLayout* content) {
    auto* const page = new ScrolledContent;
    auto* const area = new ScrollArea(page);
    page->setLayout(content);  // Laid out once it is shown, rather than measured now by the scroll area.
    return area;
}

void bringIntoSight(QWidget& control) {
    showInSight(control, true);
}

void bringIntoSight(QWidget& control, const QRect& part) {
    if (control.isVisible()) showInPages(control, part, {}, std::nullopt);
}

std::optional<int> scrollTowards(const QWidget& control, QPoint globalPoint) {
    std::optional<int> wait;
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        const auto* const area = qobject_cast<const QScrollArea*>(up);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&control)) continue;
        const QRect view = area->viewport()->rect();
        const QPoint point = area->viewport()->mapFromGlobal(globalPoint);
        const QRect place = placeIn(*area->viewport(), control, control.rect());
        for (QScrollBar* const bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            const bool across = bar->orientation() == Qt::Horizontal;
            const int at = across ? point.x() : point.y();
            const int room = across ? view.width() : view.height();
            const int beyond = at < 0 ? at : std::max(0, at - room + 1);
            // Only as far as the control goes, and on to the page's start where only its margins lie before it.
            const int scrolled = bar->value() - bar->minimum();
            const int start = across ? place.left() : place.top();
            int hidden = (across ? place.right() : place.bottom()) + 1 - room;
            if (beyond < 0) hidden = start + scrolled <= kPageMargins ? scrolled : -start;
            const int before = bar->value();
            if (beyond != 0 && hidden > 0) {
                bar->setValue(before + (beyond < 0 ? -1 : 1) * std::min(bar->singleStep(), hidden));
            }
            if (bar->value() == before) continue;
            // As in a text box: the farther beyond the edge, the faster, and never slower than ten steps a second.
            constexpr int kNear = 7;
            const int distance = std::max(kNear, std::abs(beyond));
            wait = std::min(wait.value_or(100), 4900 / (distance * distance));
        }
    }
    return wait;
}

QRect shownPart(const QWidget& control) {
    QRect shown = control.rect();
    for (const QWidget* up = control.isWindow() ? nullptr : control.parentWidget(); up; up = up->parentWidget()) {
        shown &= placeIn(control, *up, up->rect());
        if (up->isWindow()) break;
    }
    return shown;
}

}  // namespace tremio
