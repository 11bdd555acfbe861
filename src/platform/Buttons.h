#pragma once

#include <QPushButton>
#include <functional>

#include "platform/Colors.h"

namespace tremio {

/// A command button of a form. Enter presses it as Space does.
class Button : public QPushButton {
public:
    Button(QWidget* window, const QString& name, const QString& caption, std::function<void()> onClick);

    /// A dark colour in place of the usual white. The caption turns white.
    void setBackColor(Bgr color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

/// A button with one of our icons. It can be reached with Tab, but a click leaves the focus where it was.
class PictureButton : public Button {
public:
    enum class Look {
        Band,     ///< The icon alone, on the dark band.
        Plain,    ///< The icon and the caption.
        Onward,   ///< The caption, then the icon.
        Primary,  ///< The window's main action.
        Tile,     ///< A menu entry.
    };

    /// Except on a tile, the caption is also the tooltip.
    PictureButton(QWidget* window, const QString& name, Look look, QString icon, const QString& caption,
                  std::function<void()> onClick);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor shaded(const QColor& resting, const QColor& hovered) const;
    void paintOnBand(QPainter& painter) const;
    void paintCaptioned(QPainter& painter) const;
    void paintTile(QPainter& painter) const;

    Look look_;
    QString icon_;
};

}  // namespace tremio
