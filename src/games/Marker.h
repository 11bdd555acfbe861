#pragma once

#include <QWidget>

namespace tremio::games {

/// The yellow dot beside an equilibrium's cells.
class Marker : public QWidget {
public:
    Marker(QWidget* window, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tremio::games
