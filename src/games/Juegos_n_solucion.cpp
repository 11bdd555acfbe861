#include "games/Juegos_n_solucion.h"

#include "games/model/MatrixGameReport.h"

namespace tremio::games {

Juegos_n_solucion::Juegos_n_solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Juego con n estrategias"},
                               .back = {"Image5", Juegos_n::kName}}),
      data_(navigator.window<Juegos_n>()) {}

void Juegos_n_solucion::Form_Activate() {
    reportArea->write(report(Medium::Screen));
}

Report Juegos_n_solucion::printout() const {
    return report(Medium::Paper);
}

Report Juegos_n_solucion::report(Medium medium) const {
    const MatrixGame game = data_.game();
    return matrixGameReport(data_.title(), game, solveInPureStrategies(game), medium);
}

}  // namespace tremio::games
