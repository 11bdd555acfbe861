#pragma once

#include <QBoxLayout>
#include <QRect>
#include <optional>

#include "platform/Form.h"

// A window's body as one page that scrolls when the window is small, and follows the focus.
namespace tremio {

/// An item of a page's column (see `scrolling`). Where a wider item, such as a large table, makes the page wider than
/// its view, this one keeps the width that the view shows, unless it needs more itself, so that it stays in sight
/// with the page at its left edge. A spring stays as it is.
Item withinSight(const Item& item);

/// Scrolls a row or a column as one page when it doesn't fit, and follows the focus.
QWidget* scrolling(QBoxLayout* content);

/// Scrolls each page that holds the control, the innermost first, until it shows the whole control, with its
/// captions where they fit beside it. A control too large for the page shows its beginning. A text shows its card
/// where that fits with the page's margins before it, or else its caret; at its start, with only blanks before its
/// caret, it shows the page from its top-left corner, along each axis where the caret is in sight from there.
/// Whatever takes the focus comes into sight so, but for a click, which brings in only what it finds partly hidden.
void bringIntoSight(QWidget& control);
/// Only that part of the control, in its own coordinates: the line of a text that a click points at.
void bringIntoSight(QWidget& control, const QRect& part);

/// Scrolls each page that holds the control one step towards a point beyond its view, as a drag held past its edge
/// does, the step the shorter the farther the point. Returns how long to wait before the next step, or nothing if the
/// point is in sight or no page can go further.
std::optional<int> scrollTowards(const QWidget& control, QPoint globalPoint);

/// The part of the control that the widgets around it leave in sight, in its own coordinates.
QRect shownPart(const QWidget& control);

}  // namespace tremio
