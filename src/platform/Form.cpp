#include "platform/Form.h"

#include <QPainter>
#include <QScrollArea>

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

void collectFields(const QLayout* layout, std::vector<QWidget*>& fields) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* const item = layout->itemAt(i);
        if (dynamic_cast<const NamedField*>(item->widget())) fields.push_back(item->widget());
        collectFields(item->layout(), fields);
    }
}

}  // namespace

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

std::vector<QWidget*> tabStops(const QWidget* parent) {
    std::vector<QWidget*> stops;
    collectTabStops(parent->layout(), stops);
    return stops;
}

}  // namespace tremio
