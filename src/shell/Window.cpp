#include "shell/Window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "platform/Desktop.h"

namespace tremio {
namespace {

using Look = PictureButton::Look;

constexpr QSize kFirstSize(1180, 690);
constexpr QSize kSmallestSize(640, 400);
constexpr int kSideMargin = 24;

QWidget* strip(const QColor& color, QLayout* content, const QMargins& margins) {
    auto* widget = new QWidget;
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    content->setContentsMargins(margins);
    widget->setLayout(content);
    return widget;
}

/// Band, body and foot, in a window that can always be made as small as `kSmallestSize`: a heading too long for the
/// band is shortened, the foot's buttons take two rows, and the body scrolls.
class FrameLayout : public QBoxLayout {
public:
    /// `beforePlacing` hears of the window's width before the band, body and foot are placed in it.
    FrameLayout(const Items& items, std::function<void(int)> beforePlacing)
        : QBoxLayout(TopToBottom), beforePlacing_(std::move(beforePlacing)) {
        setContentsMargins({});
        setSpacing(0);
        append(*this, items);
    }

    QSize minimumSize() const override { return kSmallestSize; }

    void setGeometry(const QRect& place) override {
        beforePlacing_(place.width());
        QBoxLayout::setGeometry(place);
    }

private:
    std::function<void(int)> beforePlacing_;
};

/// The stops of `laidOut`, where those that `given` lists take its order among their places. A given stop that the
/// layout doesn't hold goes just before the next one that it holds, or after the last.
std::vector<QWidget*> inOwnOrder(const std::vector<QWidget*>& laidOut, const std::vector<QWidget*>& given) {
    const auto sorted = [](std::vector<QWidget*> stops) {
        std::ranges::sort(stops);
        return stops;
    };
    const std::vector<QWidget*> inLayout = sorted(laidOut);
    const std::vector<QWidget*> listed = sorted(given);
    const auto isListed = [&](QWidget* stop) { return std::ranges::binary_search(listed, stop); };
    auto places = std::ranges::count_if(laidOut, isListed);
    auto next = given.begin();
    std::vector<QWidget*> order;
    for (QWidget* stop : laidOut) {
        if (!isListed(stop)) {
            order.push_back(stop);
            continue;
        }
        for (bool placed = false; next != given.end() && (!placed || places == 1); ++next) {
            order.push_back(*next);
            placed = placed || std::ranges::binary_search(inLayout, *next);
        }
        --places;
    }
    return order;
}

/// The screen's free area, less the room for a title bar.
QRect roomOn(const QScreen& screen) {
    return screen.availableGeometry().adjusted(2, 32, -2, -6);
}

}  // namespace

Window::Window(Navigator& navigator, const Frame& frame) : navigator_(navigator), backLink_(frame.back) {
    setObjectName(frame.name);
    setWindowTitle(frame.caption);
    // A reader hears the window by the heading of its band, which a student reads as its title.
    const QString heading = frame.heading.text.trimmed();
    setAccessibleName(frame.subheading.text.isEmpty() ? heading : heading + ", " + frame.subheading.text.trimmed());

    body_->setContentsMargins(kSideMargin, kSpacing, kSideMargin, kSpacing);
    if (!frame.description.text.isEmpty()) {
        description_ = label(frame.description.name, frame.description.text)->asNote();
        setBody({description_});
    }
    QWidget* const foot = makeFoot(frame);
    bodyPage_ = scrolling(body_);
    setLayout(new FrameLayout({makeBand(frame), grow(bodyPage_), foot},
                              [this](int width) { arrangeFor(bodyWidthIn(width)); }));
    if (frame.name == kMainMenu) foot->hide();
}

QWidget* Window::makeBand(const Frame& frame) {
    const auto heading = [this](const Caption& caption, QFont::Weight weight) {
        return label(caption.name, caption.text)->withFont(theme::font(20, weight), theme::kSurface)->elidedToFit();
    };
    Items items;
    const bool atHome = frame.name == kMainMenu;
    if (!atHome) {
        items.push_back(
            new PictureButton(this, "gohome", Look::Band, "home", "Pantalla de Inicio", [this] { gohome_Click(); }));
    }
    items.push_back(contentTitle_ = heading(frame.heading, QFont::Bold));
    // Where the band is short, the end of the title goes first, as in a title bar: a box layout takes the room of an
    // item that grows before that of the others.
    Item rest = spring();
    if (!frame.subheading.text.isEmpty()) {
        contentTitle_ = heading(frame.subheading, QFont::Normal);
        items.insert(items.end(), {heading({.text = "·"}, QFont::Bold), grow(contentTitle_)});
        rest = grow(spring(), 0);
    }
    bandButtons_->addWidget(
        new PictureButton(this, "minimizar", Look::Band, "minimise", "Minimizar", [this] { minimizar_Click(); }));
    bandButtons_->addWidget(
        new PictureButton(this, "cerrar", Look::Band, "close", "Cerrar", [this] { cerrar_Click(); }));
    items.insert(items.end(), {rest, bandButtons_});
    return strip(theme::kBand, row(items, 8), {atHome ? kSideMargin : 16, 8, 12, 8});
}

QWidget* Window::makeFoot(const Frame& frame) {
    if (!frame.back.name.isEmpty()) {
        back_ = new PictureButton(this, frame.back.name, Look::Plain, "back", "Volver", [this] { volver_Click(); });
        addBackward(back_);
    }
    foot_->insert(-1, spring());
    QWidget* const buttons = strip(theme::kSurface, foot_, {kSideMargin, 10, kSideMargin, 10});
    return strip(theme::kHairline, row({buttons}), {0, 1, 0, 0});
}

void Window::load() {
    Form_Load();

    // Tab starts on the body and ends on the band, which it reads before the body as it comes round.
    QWidget* const band = layout()->itemAt(0)->widget();
    std::vector<QWidget*> laidOut = tabStops(this);
    std::stable_partition(laidOut.begin(), laidOut.end(), [&](QWidget* stop) { return !band->isAncestorOf(stop); });
    const std::vector<QWidget*> order = keyboardOrder_.empty() ? laidOut : inOwnOrder(laidOut, keyboardOrder_);
    keyboardOrder_.clear();
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    moveFocusTo(order.front());
}

void Window::present(const Window* previous, QPoint shift) {
    Form_Activate();
    if (isHidden()) placeLike(previous, shift);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Before the window is active, this only notes where its focus is: the activation then takes it there directly,
    // and a reader hears of it once. Shown, the page can bring it into sight.
    if (opening_) moveFocusTo(opening_);
    raise();
    activateWindow();
}

void Window::placeLike(const Window* previous, QPoint shift) {
    if (!previous) {
        const QRect room = roomOn(*screen());
        QRect place({}, kFirstSize.boundedTo(room.size()));
        place.moveCenter(room.center());
        return setGeometry(place);
    }
    const QRect place = previous->normalGeometry();
    const QRect room = roomOn(*previous->screen());
    shift.setX(std::clamp(room.right() - place.right(), 0, shift.x()));
    shift.setY(std::clamp(room.bottom() - place.bottom(), 0, shift.y()));
    setWindowState(Qt::WindowNoState);
    setGeometry(place.translated(shift));
    setWindowState(previous->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Window::hideEvent(QHideEvent* /*event*/) {
    // A hidden or closed window would keep its backing store. It goes once the click that led here has been handled.
    QTimer::singleShot(0, this, [this] {
        if (isHidden()) destroy();
    });
}

int Window::bodyWidthIn(int windowWidth) const {
    // As wide as it is when the page scrolls down, which it may start doing as the room is given out.
    const int view =
        windowWidth - static_cast<const QAbstractScrollArea*>(bodyPage_)->verticalScrollBar()->sizeHint().width();
    return view - body_->contentsMargins().left() - body_->contentsMargins().right();
}

void Window::setBody(const Items& items) {
    for (const Item& item : items) append(*body_, {withinSight(item)});
}

void Window::setKeyboardOrder(const std::vector<Stops>& order) {
    for (const Stops& stops : order) keyboardOrder_.insert(keyboardOrder_.end(), stops.begin(), stops.end());
}

void Window::addBackward(QWidget* button) {
    foot_->insert(backwards_++, button);
}

void Window::addAction(QWidget* button) {
    button->setMinimumHeight(theme::kFrameButtonHeight);
    foot_->insert(foot_->count() - mainActions_, button);
}

void Window::addMainAction(const QString& name, const QString& icon, std::function<void()> onClick) {
    constexpr int kApart = 18;
    foot_->insert(-1, new PictureButton(this, name, Look::Primary, icon, name, std::move(onClick)), kApart);
    ++mainActions_;
}

void Window::addHelpButton() {
    bandButtons_->insertWidget(
        0, new PictureButton(this, "ayuda", Look::Band, "help", "Ayuda", [this] { ayuda_Click(); }));
}

void Window::goTo(const QString& name) {
    navigator_.window(name).present(this);
    hide();
}

void Window::showAbove(const QString& name) {
    constexpr QPoint kLeavesThisInSight(28, 28);
    navigator_.window(name).present(this, kLeavesThisInSight);
}

void Window::volver_Click() {
    goTo(backLink_.target);
}

void Window::gohome_Click() {
    goTo(kMainMenu);
}

void Window::ayuda_Click() {
    openHelp();
}

void Window::minimizar_Click() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Window::cerrar_Click() {
    QApplication::exit();
}

}  // namespace tremio
