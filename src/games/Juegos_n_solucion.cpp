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
    const MatrixGame game = data_.game();
    const MatrixGameSolution solution = solveInPureStrategies(game);
    showReport([&](Medium medium) { return matrixGameReport(data_.title(), game, solution, medium); });
}

}  // namespace tremio::games
