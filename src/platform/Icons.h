#pragma once

#include <QIcon>

class QPainter;

namespace tremio {

/// Draws icons/<name>.svg, its lines in `color`.
void drawIcon(QPainter& painter, const QString& name, const QRectF& area, const QColor& color = {});

QIcon applicationIcon();

}  // namespace tremio
