#include "platform/Form.h"

#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

#include "platform/ApplicationOwned.h"

namespace tremio {
namespace {

void add(QBoxLayout& box, const Item& item) {
    if (item.widget) {
        box.addWidget(item.widget, item.stretch, item.alignment);
    } else if (item.layout) {
        box.addLayout(item.layout, item.stretch);
        if (item.alignment) box.setAlignment(item.layout, item.alignment);
    } else {
        box.addStretch(item.stretch);
    }
}

QBoxLayout* boxOf(QBoxLayout::Direction direction, const Items& items, int spacing) {
    auto* box = new QBoxLayout(direction);
    box->setContentsMargins({});
    box->setSpacing(spacing);
    append(*box, items);
    return box;
}

/// Whether a page brings its focus back into sight as it is resized or laid out anew: until the student scrolls it
/// with the wheel or a scroll bar, and again once the focus comes into sight.
bool followsTheFocus(const QWidget& page);
/// The pages that hold the control follow the focus again.
void followFocus(const QWidget& control);

/// Brings the focused control into sight if the page holds it and follows the focus.
void keepFocusIn(const QWidget& page) {
    if (QWidget* const focused = QApplication::focusWidget();
        focused && page.isAncestorOf(focused) && followsTheFocus(page)) {
        bringIntoSight(*focused);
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
/// only a control that it finds partly hidden, and a text only the line that it clicks, once its caret is there.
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
/// where they fit, or failing that `within`, all in the control's coordinates.
void showInPages(QWidget& control, const QRect& part, const std::vector<const QWidget*>& beside,
                 const std::optional<QRect>& within) {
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
            bar->setValue(bar->value() + scrollToShow(span(whole), span(wide),
                                                      within ? std::optional(span(stand)) : std::nullopt, room,
                                                      bar->value() - bar->minimum()));
        }
        passed.push_back(&view);
    }
}

void collectTabStops(const QLayout* layout, std::vector<QWidget*>& stops) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* const item = layout->itemAt(i);
        QWidget* widget = item->widget();
        if (const auto* scrollArea = qobject_cast<QScrollArea*>(widget)) widget = scrollArea->widget();
        // An option that isn't chosen takes its turn where it is laid out, should it be chosen.
        if (widget && ((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const QRadioButton*>(widget))) {
            stops.push_back(widget);
        } else {
            collectTabStops(widget ? widget->layout() : item->layout(), stops);
        }
    }
}

/// The grid, anywhere in the layouts of the field's parent, that holds the field itself, and where.
struct Place {
    const QGridLayout* grid = nullptr;
    int row = 0;
    int column = 0;
};

Place placeIn(const QLayout* layout, const QWidget* field) {
    if (!layout) return {};
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        if (const int index = grid->indexOf(field); index >= 0) {
            Place place{grid};
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(index, &place.row, &place.column, &rowSpan, &columnSpan);
            return place;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (const Place found = placeIn(layout->itemAt(i)->layout(), field); found.grid) return found;
    }
    return {};
}

/// What stands at a place of a grid, laid there or spanning it, and the columns that it spans. Of the controls that
/// take turns at one place, the one shown.
struct Occupant {
    QLayoutItem* item = nullptr;
    int firstColumn = 0;
    int columnSpan = 1;

    QWidget* widget() const { return item ? item->widget() : nullptr; }
    bool covers(int column) const { return item && column >= firstColumn && column < firstColumn + columnSpan; }
};

Occupant occupantAt(const QGridLayout& grid, int row, int column) {
    Occupant found;
    for (int i = 0; i < grid.count(); ++i) {
        int top = 0;
        int left = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid.getItemPosition(i, &top, &left, &rowSpan, &columnSpan);
        if (row < top || row >= top + rowSpan || column < left || column >= left + columnSpan) continue;
        const Occupant here{grid.itemAt(i), left, columnSpan};
        if (!here.widget() || isShown(here.widget())) return here;
        if (!found.item) found = here;
    }
    return found;
}

bool isField(const QWidget* control) {
    return dynamic_cast<const NamedField*>(control) != nullptr;
}

/// The first label of a nested layout, such as the caption of a field.
const QLabel* firstLabelIn(const QLayout* layout) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* const item = layout->itemAt(i);
        if (const auto* label = qobject_cast<const QLabel*>(item->widget())) return label;
        if (const QLabel* nested = firstLabelIn(item->layout())) return nested;
    }
    return nullptr;
}

/// A label, or the caption of a field laid out in its place.
const QWidget* captionOf(const Occupant& occupant) {
    if (!occupant.item) return nullptr;
    if (qobject_cast<const QLabel*>(occupant.widget())) return occupant.widget();
    return firstLabelIn(occupant.item->layout());
}

/// What a reader calls a box where a row's or a column's name is typed: its text, or if it holds none, the box's own
/// name.
QString nameOfBox(const QWidget* box) {
    if (QString text = spokenText(box); !text.isEmpty()) return text;
    if (QString own = dynamic_cast<const NamedField*>(box)->spokenName().text(); !own.isEmpty()) return own;
    return tableName(box);
}

void collectFields(const QLayout* layout, std::vector<QWidget*>& fields) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* const item = layout->itemAt(i);
        if (isField(item->widget())) fields.push_back(item->widget());
        collectFields(item->layout(), fields);
    }
}

}  // namespace

QString tableName(const QWidget* field) {
    const Place place = placeIn(field->parentWidget() ? field->parentWidget()->layout() : nullptr, field);
    if (!place.grid) return {};
    const QGridLayout& grid = *place.grid;

    // The label that heads the column, the caption of a field above it, or a heading box in the first row, where a
    // column's name is typed.
    QString columnCaption;
    Occupant heading;
    int above = 0;
    for (int row = place.row - 1; row >= 0 && !heading.item; --row) {
        const Occupant over = occupantAt(grid, row, place.column);
        if (const QWidget* caption = captionOf(over)) {
            heading = over;
            columnCaption = spokenText(caption);
            // A heading over several columns numbers them.
            if (over.columnSpan > 1) columnCaption += ' ' + QString::number(place.column - over.firstColumn + 1);
        } else if (const auto* box = dynamic_cast<const TextBox*>(over.widget()); row == 0 && box && box->isHeading()) {
            heading = over;
            columnCaption = nameOfBox(over.widget());
        } else {
            above += isField(over.widget()) ? 1 : 0;
        }
    }
    int below = 0;
    for (int row = place.row + 1; row < grid.rowCount(); ++row) {
        below += isField(occupantAt(grid, row, place.column).widget()) ? 1 : 0;
    }

    // The label that begins the row, or a box in the first column where a row's name is typed; a box under the same
    // heading as the field holds a value as the field does.
    QString rowCaption;
    for (int column = place.column - 1; column >= 0 && rowCaption.isEmpty(); --column) {
        const QWidget* const before = occupantAt(grid, place.row, column).widget();
        if (qobject_cast<const QLabel*>(before)) rowCaption = spokenText(before);
        if (column == 0 && isField(before) && !heading.covers(0)) rowCaption = nameOfBox(before);
    }

    if (rowCaption.isEmpty() && above + below > 0) {
        return (columnCaption + ' ' + QString::number(above + 1)).trimmed();
    }
    if (rowCaption.isEmpty() || columnCaption.isEmpty()) return rowCaption + columnCaption;
    return rowCaption + ", " + columnCaption;
}

Item grow(Item item, int share) {
    item.stretch = share;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment) {
    item.alignment = alignment;
    return item;
}

void append(QBoxLayout& box, const Items& items) {
    for (const Item& item : items) add(box, item);
}

QBoxLayout* row(const Items& items, int spacing) {
    return boxOf(QBoxLayout::LeftToRight, items, spacing);
}

QBoxLayout* column(const Items& items, int spacing) {
    return boxOf(QBoxLayout::TopToBottom, items, spacing);
}

Flow::Flow(int spacing, Qt::Alignment lines) : lines_(lines) {
    setContentsMargins({});
    setSpacing(spacing);
}

Flow::~Flow() {
    while (QLayoutItem* const item = takeAt(0)) delete item;
}

void Flow::insert(int index, const Item& item, int gap) {
    QLayoutItem* made = nullptr;
    if (item.widget) {
        addChildWidget(item.widget);
        made = new QWidgetItemV2(item.widget);
    } else if (item.layout) {
        addChildLayout(item.layout);
        made = item.layout;
    } else {
        made = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
    made->setAlignment(item.alignment);
    const auto at =
        index < 0 ? entries_.end() : entries_.begin() + std::min<std::ptrdiff_t>(index, std::ssize(entries_));
    entries_.insert(at, {made, made->spacerItem() ? std::max(item.stretch, 1) : item.stretch, gap});
    invalidate();
}

void Flow::addItem(QLayoutItem* item) {
    entries_.push_back({item, 0, spacing()});
    invalidate();
}

int Flow::count() const {
    return static_cast<int>(entries_.size());
}

QLayoutItem* Flow::itemAt(int index) const {
    return index >= 0 && index < count() ? entries_[index].item : nullptr;
}

QLayoutItem* Flow::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* const item = entries_[index].item;
    entries_.erase(entries_.begin() + index);
    if (QLayout* const nested = item->layout(); nested && nested->parent() == this) nested->setParent(nullptr);
    invalidate();
    return item;
}

namespace {

bool takesNoRoom(QLayoutItem& item) {
    return item.isEmpty() && !item.spacerItem();
}

int preferredWidth(const QLayoutItem& item) {
    return std::clamp(item.sizeHint().width(), item.minimumSize().width(),
                      std::max(item.minimumSize().width(), item.maximumSize().width()));
}

int preferredHeight(const QLayoutItem& item) {
    return std::clamp(item.sizeHint().height(), item.minimumSize().height(),
                      std::max(item.minimumSize().height(), item.maximumSize().height()));
}

}  // namespace

QSize Flow::sizeHint() const {
    QSize hint;
    int shown = 0;
    for (const Entry& entry : entries_) {
        if (takesNoRoom(*entry.item)) continue;
        hint.rwidth() += (shown++ > 0 ? entry.gap : 0) + preferredWidth(*entry.item);
        hint.setHeight(std::max(hint.height(), preferredHeight(*entry.item)));
    }
    return hint.grownBy(contentsMargins());
}

QSize Flow::minimumSize() const {
    QSize least;
    for (const Entry& entry : entries_) {
        if (!takesNoRoom(*entry.item)) least = least.expandedTo(entry.item->minimumSize());
    }
    return least.grownBy(contentsMargins());
}

Qt::Orientations Flow::expandingDirections() const {
    const bool grows = std::ranges::any_of(entries_, [](const Entry& entry) { return entry.stretch > 0; });
    return grows ? Qt::Horizontal : Qt::Orientations();
}

int Flow::heightForWidth(int width) const {
    if (lastHeight_.first != width) lastHeight_ = {width, arrange({0, 0, width, 0}, false)};
    return lastHeight_.second;
}

void Flow::setGeometry(const QRect& place) {
    QLayout::setGeometry(place);
    arrange(place, true);
}

void Flow::invalidate() {
    lastHeight_ = {-1, 0};
    QLayout::invalidate();
}

int Flow::leastLine() const {
    int least = 0;
    int shown = 0;
    for (const Entry& entry : entries_) {
        if (!takesNoRoom(*entry.item)) least += (shown++ > 0 ? entry.gap : 0) + entry.item->minimumSize().width();
    }
    return least;
}

int Flow::arrange(const QRect& place, bool placing) const {
    const QRect room = place.marginsRemoved(contentsMargins());
    // Where the items don't fit on one line, one that grows takes a line of its own, such as a title over the fields
    // that follow it.
    const bool wraps = leastLine() > room.width();
    int top = room.top();
    bool firstLine = true;
    std::vector<int> widths(entries_.size());
    for (std::size_t first = 0; first < entries_.size();) {
        // As many items as fit at their minimum widths, and at least one; a spring never starts a line of its own.
        std::size_t end = first;
        int used = 0;
        int wanted = 0;
        int stretch = 0;
        bool full = false;
        for (int onLine = 0; end < entries_.size(); ++end) {
            const Entry& entry = entries_[end];
            if (takesNoRoom(*entry.item)) continue;
            const bool spring = entry.item->spacerItem() != nullptr;
            const bool alone = wraps && !spring && entry.stretch > 0;
            const int gap = onLine > 0 ? entry.gap : 0;
            const int least = entry.item->minimumSize().width() + gap;
            if (onLine > 0 && !spring && (full || alone || used + least > room.width())) break;
            full = full || alone;
            used += least;
            wanted += preferredWidth(*entry.item) - entry.item->minimumSize().width();
            stretch += entry.stretch;
            ++onLine;
        }
        // The room left goes first to the items short of their preferred widths, then to those that grow; a line too
        // narrow for its item shrinks it.
        int leftover = room.width() - used;
        int toPreferred = std::clamp(leftover, 0, wanted);
        leftover -= toPreferred;
        int height = 0;
        for (std::size_t i = first; i < end; ++i) {
            QLayoutItem& item = *entries_[i].item;
            if (takesNoRoom(item)) continue;
            const int least = item.minimumSize().width();
            int& width = widths[i] = least;
            if (const int short_ = preferredWidth(item) - least; short_ > 0 && wanted > 0) {
                const int extra = toPreferred * short_ / wanted;
                width += extra;
                toPreferred -= extra;
                wanted -= short_;
            }
            if (const int share = entries_[i].stretch; share > 0 && leftover > 0) {
                const int extra = leftover * share / stretch;
                width += extra;
                leftover -= extra;
                stretch -= share;
            }
            if (!item.spacerItem()) {
                height =
                    std::max(height, item.hasHeightForWidth() ? item.heightForWidth(width) : preferredHeight(item));
            }
        }
        if (height > 0) {
            if (!firstLine) top += spacing();
            firstLine = false;
        }
        if (placing) {
            // The last line takes the room left below it, as a row would.
            if (end == entries_.size()) height = std::max(height, room.bottom() + 1 - top);
            int x = room.left() + (stretch == 0 && (lines_ & Qt::AlignRight) ? std::max(0, leftover) : 0);
            int onLine = 0;
            for (std::size_t i = first; i < end; ++i) {
                QLayoutItem& item = *entries_[i].item;
                if (takesNoRoom(item)) continue;
                if (onLine++ > 0) x += entries_[i].gap;
                // At the bottom of its line, as the fields of a row stand.
                const int itemHeight =
                    std::min(height, std::max(item.minimumSize().height(), item.maximumSize().height()));
                item.setGeometry({x, top + height - itemHeight, widths[i], itemHeight});
                x += widths[i];
            }
        }
        top += height;
        first = end;
    }
    return top - room.top() + contentsMargins().top() + contentsMargins().bottom();
}

Flow* flow(const Items& items, int spacing) {
    auto* const made = new Flow(spacing);
    for (const Item& item : items) made->insert(-1, item);
    return made;
}

Item withinSight(const Item& item) {
    if (!item.widget && !item.layout) return item;
    return grow(new WithinSight(item), item.stretch);
}

QBoxLayout* field(Label* caption, Item control) {
    if (control.widget) {
        caption->setBuddy(control.widget);
        nameBy(control.widget, {{caption}});
    }
    // Fields side by side under one caption are numbered.
    std::vector<QWidget*> fields;
    collectFields(control.layout, fields);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        nameBy(fields[i], {{caption, "", fields.size() > 1 ? static_cast<int>(i) + 1 : 0}});
    }
    caption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QBoxLayout* const stack = column({aligned(caption->asCaption(), Qt::AlignLeft), control}, 6);
    stack->insertStretch(0);  // The controls of a row of fields stand in line, whatever their captions.
    return stack;
}

Grid::Grid(int spacing) {
    setContentsMargins({});
    setSpacing(spacing);
}

void Grid::place(const Item& item, int row, int column, int rowSpan, int columnSpan) {
    if (item.widget) addWidget(item.widget, row, column, rowSpan, columnSpan, item.alignment);
    if (item.layout) addLayout(item.layout, row, column, rowSpan, columnSpan, item.alignment);
    if ((item.widget || item.layout) && item.stretch > 0) setColumnStretch(column, item.stretch);
}

Grid* grid(const std::vector<Items>& rows, int spacing) {
    auto* grid = new Grid(spacing);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) grid->place(rows[row][column], row, column);
    }
    return grid;
}

QBoxLayout* topLeft(const Item& item) {
    return column({row({item, spring()}, 0), spring()}, 0);
}

QWidget* scrolling(QBoxLayout* content) {
    auto* const page = new ScrolledContent;
    auto* const area = new ScrollArea(page);
    page->setLayout(content);  // Laid out once it is shown, rather than measured now by the scroll area.
    return area;
}

Card::Card(QWidget* window, const QString& name, const QString& title) : QWidget(window), column_(column({}, 10)) {
    setObjectName(name);
    setAccessibleName(title);
    setLayout(column_);
    if (title.isEmpty()) return;
    title_ = (new Label(this, {}, title))->asTitle();
    column_->addWidget(title_);
}

Card* Card::holding(const Item& content, int padding) {
    column_->setContentsMargins(padding, std::min(padding, 12), padding, std::min(padding, 14));
    add(*column_, grow(content));
    return this;
}

void Card::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    theme::drawPanel(painter, rect(), theme::kSurface, theme::kHairline, 8);
}

Card* card(const Item& content, int padding) {
    return (new Card(nullptr, {}))->holding(content, padding);
}

Item tableCard(const Item& table) {
    return grow(card(topLeft(table)));
}

void bringIntoSight(QWidget& control) {
    if (!control.isVisible()) return;
    // What stands for a text too large for the view: its caret, and a line round it.
    std::optional<QRect> caret;
    if (const auto* text = qobject_cast<const QTextEdit*>(&control)) {
        const QRect line = text->cursorRect();
        caret = placeIn(control, *text->viewport(),
                        line.adjusted(-line.height(), -line.height(), line.height(), line.height()));
    }
    std::vector<const QWidget*> captions;
    if (const auto* field = dynamic_cast<const NamedField*>(&control)) captions = field->spokenName().captions();
    // A text in a card, such as a report, is shown with its card.
    if (const auto* card = dynamic_cast<const Card*>(control.parentWidget()); caret && card) captions.push_back(card);
    showInPages(control, control.rect(), captions, caret);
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

std::vector<QWidget*> tabStops(const QWidget* parent) {
    std::vector<QWidget*> stops;
    collectTabStops(parent->layout(), stops);
    return stops;
}

}  // namespace tremio
