#include "shell/AInicio.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/Icons.h"
#include "shell/Window.h"

namespace tremio {

AInicio::AInicio(Navigator& navigator)
    : QWidget(nullptr, Qt::SplashScreen), navigator_(navigator), Temporizador(new QTimer(this)) {
    setObjectName("AInicio");
    setWindowTitle("Tremio");
    setFixedSize(560, 340);
    move(screen()->availableGeometry().center() - rect().center());

    Temporizador->setObjectName(elementName("Temporizador", 1));
    connect(Temporizador, &QTimer::timeout, this, &AInicio::Temporizador_Timer);
    Temporizador->start(2000);
}

void AInicio::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), theme::kBand);
    painter.fillRect(0, height() - 6, width(), 6, theme::kAccent);
    drawIcon(painter, "tremio", QRectF(width() / 2.0 - 48, 56, 96, 96));
    painter.setPen(theme::kSurface);
    painter.setFont(theme::font(48, QFont::Bold));
    painter.drawText(QRect(0, 168, width(), 60), Qt::AlignCenter, "Tremio");
    painter.setPen(theme::kHairline);
    painter.setFont(theme::font(18));
    painter.drawText(QRect(0, 232, width(), 30), Qt::AlignCenter, "Dirección de Operaciones");
}

void AInicio::Temporizador_Timer() {
    Temporizador->stop();
    navigator_.window(kMainMenu).present();
    hide();
    destroy();
}

}  // namespace tremio
