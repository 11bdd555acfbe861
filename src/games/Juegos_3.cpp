#include "games/Juegos_3.h"

#include "games/Juegos_3_Solucion.h"

namespace tremio::games {

Juegos_3::Juegos_3(Navigator& navigator)
    : SmallGameWindow(navigator,
                      {.name = kName,
                       .caption = "Juegos con 3 jugadores",
                       .heading = {"Label3", "Juegos con 3 jugadores"},
                       .description = {"Label1(3)",
                                       "Se determinan los equilibrios existentes, tanto en estrategias puras como en "
                                       "estrategias mixtas para juegos de 3 jugadores con 2 estrategias (3x2)."},
                       .back = {"volver", "Juegos"}},
                      3, Juegos_3_Solucion::kName) {
    Grid* const left =
        blockOfJ3(0, {{"Label5", "Label6"}, {"Label2", "Label4"}, {"Estrategia", "Label1(1)"}}, "Label12");
    Grid* const right =
        blockOfJ3(1, {{"Label7", "Label8"}, {"Label10", "Label9"}, {"Label11", "Label1(0)"}}, "Label13");
    setUpBody("Label1(2)", row({left, right}, 2 * kSpacing), {grow(EquilibriosMixtas)});
}

Grid* Juegos_3::blockOfJ3(int decision, const BlockHeadings& names, const QString& playerName) {
    Label* const j3Decision = decisionHeading({}, decision);
    Grid* const block = layOutBlock(decision, names, j3Decision);
    QBoxLayout* const choice = row({playerHeading(playerName, 2), j3Decision}, 1);
    block->place(aligned(choice, Qt::AlignHCenter), block->rowCount(), 2, 1, 3);
    return block;
}

void Juegos_3::EstPuras_Click() {
    const std::optional<SmallGame> game = acceptGame();
    if (!game) return;

    const std::vector<int> equilibria = pureEquilibria(*game);
    mark(equilibria);
    EstMixtas->setEnabled(equilibria.size() != 1);
}

void Juegos_3::EstMixtas_Click() {
    const std::optional<SmallGame> game = acceptGame();
    if (!game) return;

    const CommonMix found = threePlayerEquilibrium(*game);
    mixedEquilibrium = found.equilibrium;
    SMixtas->write(threePlayerSummary(found));
    EquilibriosMixtas->show();
}

}  // namespace tremio::games
