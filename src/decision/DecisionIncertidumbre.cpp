#include "decision/DecisionIncertidumbre.h"

#include "core/NumberSyntax.h"
#include "core/Numeric.h"
#include "decision/DecisionIncertidumbre_solucion.h"

namespace tremio::decision {
namespace {

struct CellMessages {
    const char* missing;
    const char* outOfRange;
};

constexpr CellMessages kInFirstState = {
    "Debe completar la tabla de resultados ",
    "El valor de los resulatdos no es correcto, debe introducir un valor comprendido entre -999999999 y 999999999"};
constexpr CellMessages kInOtherStates = {
    "Debe completar la tabla de resultados",
    "El valor de los resultados no es correcto, debe introducir un valor comprendido entre -999999999 y 999999999"};

}  // namespace

DecisionIncertidumbre::DecisionIncertidumbre(Navigator& navigator)
    : DecisionWindow(navigator,
                     {.name = kName,
                      .caption = "Toma de Decisiones en Ambiente de Incertidumbre",
                      .heading = {"Label1", "Toma de Decisiones en Ambiente de Incertidumbre"},
                      .description = {"Label2",
                                      " En un ambiente de incertidumbre el decisor desconoce la distribución de "
                                      "probabilidad que describe la ocurrencia de los diferentes estados"},
                      .back = {"Image5", "DecisionTeoria"}},
                     {.reportName = DecisionIncertidumbre_solucion::kName,
                      .firstStates = 4,
                      .extraColumns = 0,
                      .states = {"LblEstados", "Estado ", kLightCyan},
                      .alternatives = {"LblAlternativas", "Alternativa ", kLightRed},
                      .countCaptionColor = kLightGreen}) {
    alternativeHeadings[1]->setValue("Alternativa2");
    setUpBody({field(label("Label7", "Coeficiente de Optimismo")->withBackColor(kLightOrange), Alfa)}, {});
}

void DecisionIncertidumbre::nuevo_Click() {
    DecisionWindow::nuevo_Click();
    Alfa->setValue({});
}

UncertaintyProblem DecisionIncertidumbre::problem() const {
    return {.table = results(), .optimism = parseNumber(Alfa->value())};
}

UncertaintyTexts DecisionIncertidumbre::texts() const {
    return {.title = title(),
            .alternatives = NumAlternativas->value(),
            .states = NumEstados->value(),
            .optimism = Alfa->value()};
}

Checks DecisionIncertidumbre::countChecks() const {
    return Checks()
        .require(states() > 0, "Seleccione el número de estados", table.cell(0, 0))
        .require(alternatives() > 0, "Seleccione el número de alternativas", table.cell(0, 0));
}

Checks DecisionIncertidumbre::dataChecks() const {
    Checks checks;
    for (int alternative = 0; alternative < alternatives(); ++alternative) {
        for (int state = 0; state < states(); ++state) {
            const TextBox* const cell = table.cell(state, alternative);
            const CellMessages& messages = state == 0 ? kInFirstState : kInOtherStates;
            checks.require(cell->holdsNumber(), messages.missing);
            checks.require(std::abs(cell->number()) <= kLargestAmount, messages.outOfRange);
        }
    }
    return checks.require(
        !Alfa->holdsNumber() || within(Alfa->number(), 0, 1),
        "El valor del coeficiente de optimismo no es correcto, debe introducir un valor comprendido entre 0 y 1");
}

void DecisionIncertidumbre::describeFile(FileFields& file) {
    file.text(Título).position(NumEstados).position(NumAlternativas).text(Alfa);
    for (int column = 0; column < kLargestCount; ++column) describeColumn(file, column);
}

}  // namespace tremio::decision
