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

}  // namespace

MenuWindow::MenuWindow(Navigator& navigator, const Menu& menu) : Window(navigator, frameOf(menu)) {
    const int columns = std::ssize(menu.entries) > kLongestColumn ? 2 : 1;
    auto* tiles = new Grid(16);
    for (const MenuEntry& entry : menu.entries) {
        auto* tile = new PictureButton(this, entry.name, PictureButton::Look::Tile, entry.icon, entry.caption,
                                       [this, &entry] { goTo(entry.target); });
        tiles->place(grow(tile), tiles->count() / columns, tiles->count() % columns);
    }
    setBody({spring(), row({spring(), grow(tiles, columns == 1 ? 3 : 24), spring()}, 0), spring()});
}

}  // namespace tremio
