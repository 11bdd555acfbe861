#pragma once

#include <QWidget>

#include "shell/Navigator.h"

class QTimer;

namespace tremio {

/// The splash: it stands for two seconds and gives way to the main menu.
class AInicio : public QWidget {
public:
    explicit AInicio(Navigator& navigator);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Temporizador_Timer();

    Navigator& navigator_;
    QTimer* const Temporizador;
};

}  // namespace tremio
