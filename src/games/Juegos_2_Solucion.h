#pragma once

#include "games/Juegos_2.h"
#include "games/SmallGameReportWindow.h"

namespace tremio::games {

class Juegos_2_Solucion : public SmallGameReportWindow {
public:
    static constexpr char kName[] = "Juegos_2_Solucion";

    explicit Juegos_2_Solucion(Navigator& navigator)
        : SmallGameReportWindow(navigator, kName, "Juegos con 2 jugadores", navigator.window<Juegos_2>()) {}
};

}  // namespace tremio::games
