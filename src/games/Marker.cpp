#include "games/Marker.h"

#include "platform/Colors.h"
#include "platform/Theme.h"

#include <QPainter>

namespace tremio::games {

Marker::Marker(QWidget* window, const QString& name) : QWidget(window) {
    setObjectName(name);
    setFixedSize(10, 10);
}

void Marker::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    theme::drawPanel(painter, rect(), toColor(kYellow), theme::kMutedText, width() / 2.0);
}

}  // namespace tremio::games
