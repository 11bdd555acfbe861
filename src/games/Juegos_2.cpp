#include "games/Juegos_2.h"

#include "games/Juegos_2_Solucion.h"

namespace tremio::games {

Juegos_2::Juegos_2(Navigator& navigator)
    : SmallGameWindow(navigator,
                      {.name = kName,
                       .caption = " Juegos con 2 jugadores",
                       .heading = {"Label3", "Juegos con 2 jugadores"},
                       .description = {"Label1(2)",
                                       "Se determinan los equilibrios existentes, tanto en estrategias puras como en "
                                       "estrategias mixtas, para juegos de 2 jugadores con 2 estrategias (2x2). "},
                       .back = {"volver", "Juegos"}},
                      2, Juegos_2_Solucion::kName) {
    Grid* const table = layOutBlock(0, {{"Label5", "Label6"}, {"Label2", "Label4"}, {"Estrategia", "Label1(1)"}});
    setUpBody("Label1(0)", table, {grow(EquilibriosPuras), grow(EquilibriosMixtas)});
}

void Juegos_2::EstPuras_Click() {
    EquilibriosPuras->show();
    const std::optional<SmallGame> game = acceptGame();
    if (!game) return;

    const std::vector<int> equilibria = pureEquilibria(*game);
    if (accept(Checks().require(equilibria.size() < game->size(), "No se puede dar esta situación de juego"))) {
        mark(equilibria);
        SPuras->write(pureSummary(typedPayoffs(), equilibria));
    }
    mixedEquilibrium = twoPlayerEquilibrium(*game);
    EquilibriosMixtas->setEnabled(playersInteract(*game));
    EstMixtas->setEnabled(mixedEquilibrium.has_value());
}

void Juegos_2::EstMixtas_Click() {
    EquilibriosMixtas->show();
    const std::optional<SmallGame> game = acceptGame();
    if (!game) return;

    mixedEquilibrium = twoPlayerEquilibrium(*game);
    SMixtas->write(twoPlayerSummary(mixedEquilibrium));
}

void Juegos_2::forgetResults() {
    SmallGameWindow::forgetResults();
    SPuras->clear();
    EquilibriosPuras->hide();
}

}  // namespace tremio::games
