#include "shell/MenuWindow.h"

namespace tremio {
namespace {

constexpr int kLongestColumn = 5;

Frame frameOf(const Menu& menu) {
    Frame frame{.name = menu.name, .caption = menu.caption, .heading = {"Label1", menu.heading}};
    if (menu.parent) {
        frame.back = {"volver", menu.parent};
    } else {
        frame.subheading.text = "Dirección de Operaciones";
    }
    return frame;
}

/// Tiles in columns of one width, read along the rows: as many columns as are wanted, or as the room holds at the
/// tiles' least width, and at least one.
class Tiles : public QLayout {
public:
    explicit Tiles(int columns) : columns_(columns) {
        setContentsMargins({});
        setSpacing(16);
    }
    ~Tiles() override {
        while (QLayoutItem* const item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override {
        tiles_.push_back(item);
        invalidate();
    }
    int count() const override { return static_cast<int>(tiles_.size()); }
    QLayoutItem* itemAt(int index) const override { return index >= 0 && index < count() ? tiles_[index] : nullptr; }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= count()) return nullptr;
        QLayoutItem* const item = tiles_[index];
        tiles_.erase(tiles_.begin() + index);
        invalidate();
        return item;
    }

    QSize minimumSize() const override { return {widest(&QLayoutItem::minimumSize), tileHeight()}; }
    QSize sizeHint() const override {
        return {columns_ * widest(&QLayoutItem::sizeHint) + (columns_ - 1) * spacing(), heightIn(columns_)};
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return heightIn(columnsWithin(width)); }

    void setGeometry(const QRect& place) override {
        QLayout::setGeometry(place);
        const int columns = columnsWithin(place.width());
        const int width = (place.width() - (columns - 1) * spacing()) / columns;
        const int height = tileHeight();
        for (int i = 0; i < count(); ++i) {
            const QPoint corner(place.left() + i % columns * (width + spacing()),
                                place.top() + i / columns * (height + spacing()));
            tiles_[i]->setGeometry({corner, QSize(width, height)});
        }
    }

private:
    int widest(QSize (QLayoutItem::*size)() const) const {
        int widest = 0;
        for (const QLayoutItem* tile : tiles_) widest = std::max(widest, (tile->*size)().width());
        return widest;
    }

    int tileHeight() const {
        int highest = 0;
        for (const QLayoutItem* tile : tiles_) highest = std::max(highest, tile->sizeHint().height());
        return highest;
    }

    int columnsWithin(int width) const {
        const int least = widest(&QLayoutItem::minimumSize);
        int columns = columns_;
        while (columns > 1 && columns * least + (columns - 1) * spacing() > width) --columns;
        return columns;
    }

    int heightIn(int columns) const {
        const int rows = (count() + columns - 1) / columns;
        return rows > 0 ? rows * tileHeight() + (rows - 1) * spacing() : 0;
    }

    int columns_;
    std::vector<QLayoutItem*> tiles_;
};

}  // namespace

MenuWindow::MenuWindow(Navigator& navigator, const Menu& menu) : Window(navigator, frameOf(menu)) {
    const int columns = std::ssize(menu.entries) > kLongestColumn ? 2 : 1;
    auto* tiles = new Tiles(columns);
    for (const MenuEntry& entry : menu.entries) {
        tiles->addWidget(new PictureButton(this, entry.name, PictureButton::Look::Tile, entry.icon, entry.caption,
                                           [this, &entry] { goTo(entry.target); }));
    }
    // One column stands in the middle; two take the page's width, as the cards of a data window do.
    const Item across = columns == 1 ? row({spring(), grow(tiles, 3), spring()}, 0) : Item(tiles);
    setBody({spring(), across, spring()});
}

}  // namespace tremio
