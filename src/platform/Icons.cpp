#include "platform/Icons.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace tremio {

void drawIcon(QPainter& painter, const QString& name, const QRectF& area, const QColor& color) {
    QFile file(":/icons/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) return qWarning("There is no icon named %s", qUtf8Printable(name));
    QSvgRenderer(file.readAll().replace("currentColor", color.name().toLatin1())).render(&painter, area);
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {32, 128}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        drawIcon(painter, "tremio", picture.rect());
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace tremio
