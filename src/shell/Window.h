#pragma once

#include <QWidget>

#include "platform/Buttons.h"
#include "platform/Controls.h"
#include "platform/Flow.h"
#include "platform/Page.h"
#include "shell/Navigator.h"

namespace tremio {

inline constexpr char kMainMenu[] = "APrincipal";

/// A label's name and its text.
struct Caption {
    QString name{};
    QString text{};
};

/// A back button's name and the window that it leads to.
struct Link {
    QString name{};
    QString target{};
};

/// What tells one window's frame from another's.
struct Frame {
    QString name;
    QString caption;        ///< In the system's title bar.
    Caption heading;        ///< In the band.
    Caption subheading{};   ///< After the heading, if there is one.
    Caption description{};  ///< Above the body, if there is one.
    Link back{};            ///< None if its name is empty.
};

/// The frame of every window: a band with the heading and the standard buttons, a body, and a foot with the way back
/// at the left and the actions at the right, in a second row where one doesn't hold them.
class Window : public QWidget {
public:
    /// Called once, by the navigator, when the window has been built.
    void load();

    /// Runs `Form_Activate` and brings the window to the front, at the place of `previous` if it was hidden, with the
    /// focus on what it opens on, if it says.
    void present(const Window* previous = nullptr, QPoint shift = {});

protected:
    /// Single controls and arrays of them, for `setKeyboardOrder`.
    struct Stops : std::vector<QWidget*> {
        Stops(QWidget* control) : vector{control} {}
        template <typename Control>
        Stops(const std::vector<Control*>& controls) : vector(controls.begin(), controls.end()) {}
    };

    Window(Navigator& navigator, const Frame& frame);

    /// Runs once, before the first showing.
    virtual void Form_Load() {}
    /// Runs each time navigation shows the window, and never because a dialog closed or the user switched programs.
    virtual void Form_Activate() {}
    /// The back button's handler, whatever the button's name.
    virtual void volver_Click();

    Label* label(const QString& name, const QString& text) { return new Label(this, name, text); }

    /// The body, from top to bottom. It scrolls when the window is too small for it, and only what needs more than the
    /// window's width makes it scroll sideways.
    void setBody(const Items& items);

    /// Tab visits the body as it is laid out, then the foot and the band. A table whose cells it visits in an order
    /// of their own, such as column by column, lists them here: they take that order among the places that the
    /// layout gives them, and the table stays where it stands on the screen.
    void setKeyboardOrder(const std::vector<Stops>& order);

    /// At the foot's left, after the back button.
    void addBackward(QWidget* button);
    /// At the foot's right, after the earlier ones; the main action stays last.
    void addAction(QWidget* button);
    void addMainAction(const QString& name, const QString& icon, std::function<void()> onClick);
    void addHelpButton();

    /// Shows another window in this one's place.
    void goTo(const QString& name);

    /// Shows another window and stays visible beneath it.
    void showAbove(const QString& name);

    /// The width that the body's content has in sight, within its margins.
    int bodyWidthInSight() const { return bodyWidthIn(width()); }
    /// Runs as the window is laid out, before its body is placed, with the width that the body will have in sight.
    virtual void arrangeFor(int /*bodyWidth*/) {}

    /// What takes the focus each time navigation shows the window, after `Form_Activate`. A window that names none
    /// keeps the focus where it was left.
    void opensOn(QWidget* control) { opening_ = control; }

    PictureButton* backButton() const { return back_; }
    Label* description() const { return description_; }
    /// The band's subheading if there is one, else its heading: what titles the window's content.
    Label* contentTitle() const { return contentTitle_; }

private:
    void hideEvent(QHideEvent* event) override;

    QWidget* makeBand(const Frame& frame);
    QWidget* makeFoot(const Frame& frame);
    void placeLike(const Window* previous, QPoint shift);
    int bodyWidthIn(int windowWidth) const;

    void gohome_Click();
    void ayuda_Click();
    void minimizar_Click();
    void cerrar_Click();

    Navigator& navigator_;
    Link backLink_;
    PictureButton* back_ = nullptr;
    QWidget* opening_ = nullptr;
    Label* description_ = nullptr;
    Label* contentTitle_ = nullptr;
    QBoxLayout* const body_ = column({});
    QWidget* bodyPage_ = nullptr;
    QBoxLayout* const bandButtons_ = row({}, 6);
    /// The back buttons, a spring, the actions, and the main action.
    Flow* const foot_ = new Flow(8, Qt::AlignRight);
    int backwards_ = 0;
    int mainActions_ = 0;
    std::vector<QWidget*> keyboardOrder_;
};

}  // namespace tremio
