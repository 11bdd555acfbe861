#include "platform/Flow.h"

namespace tremio {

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

}  // namespace tremio
