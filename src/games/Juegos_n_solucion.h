#pragma once

#include "games/Juegos_n.h"
#include "shell/ReportWindow.h"

namespace tremio::games {

class Juegos_n_solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Juegos_n_solucion";

    explicit Juegos_n_solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Juegos_n& data_;
};

}  // namespace tremio::games
