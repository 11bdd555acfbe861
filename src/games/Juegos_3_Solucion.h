#pragma once

#include "games/Juegos_3.h"
#include "games/SmallGameReportWindow.h"

namespace tremio::games {

class Juegos_3_Solucion : public SmallGameReportWindow {
public:
    static constexpr char kName[] = "Juegos_3_Solucion";

    explicit Juegos_3_Solucion(Navigator& navigator)
        : SmallGameReportWindow(navigator, kName, "Juegos con 3 jugadores", navigator.window<Juegos_3>()) {}
};

}  // namespace tremio::games
