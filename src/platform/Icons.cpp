#include "platform/Icons.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

#include "platform/ApplicationOwned.h"

namespace tremio {

namespace {

/// Each icon in each colour, read once: a window paints the same few again and again. They go with the application.
struct ReadIcons : QObject {
    using QObject::QObject;
    std::map<std::pair<QString, QRgb>, QSvgRenderer*> renderers;
};

QSvgRenderer* rendererOf(const QString& name, const QColor& color) {
    ReadIcons& read = applicationOwned<ReadIcons>();
    const std::pair key(name, color.rgba());
    if (const auto found = read.renderers.find(key); found != read.renderers.end()) return found->second;
    QFile file(":/icons/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("There is no icon named %s", qUtf8Printable(name));
        return nullptr;
    }
    auto* const renderer = new QSvgRenderer(file.readAll().replace("currentColor", color.name().toLatin1()), &read);
    return read.renderers.emplace(key, renderer).first->second;
}

}  // namespace

void drawIcon(QPainter& painter, const QString& name, const QRectF& area, const QColor& color) {
    if (QSvgRenderer* const renderer = rendererOf(name, color)) renderer->render(&painter, area);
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
