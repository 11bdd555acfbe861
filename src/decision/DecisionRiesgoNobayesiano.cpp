#include "decision/DecisionRiesgoNobayesiano.h"

#include "core/Numeric.h"
#include "decision/DecisionRiesgoNobayesiano_solucion.h"

namespace tremio::decision {
namespace {

constexpr char kAlternative[] = "Alternativa";

/// Leaves room for a mean in single precision.
constexpr double kLargestResult = 1e37;

void headProbabilities(Label* heading) {
    heading->setValue("Ps");
    heading->setBackColor(kOrange);
}

}  // namespace

DecisionRiesgoNobayesiano::DecisionRiesgoNobayesiano(Navigator& navigator)
    : DecisionWindow(navigator,
                     {.name = kName,
                      .caption = "Toma de decisiones en Ambiente de Riesgo",
                      .heading = {"Label1", "Toma de Decisiones en Ambiente de Riesgo"},
                      .description = {"Label2",
                                      "Un ambiente de riesgo queda definido cuando suponemos que cada uno de las "
                                      "posibles situaciones que se pueden presentar aun siendo desconocidas quedan "
                                      "definidas por una distribución de probabilidad conocida"},
                      .back = {"Image5", "DecisionTeoria"}},
                     {.reportName = DecisionRiesgoNobayesiano_solucion::kName,
                      .firstStates = 3,
                      .extraColumns = 1,
                      .states = {"LblEstado", "Estado ", kLightGreen},
                      .alternatives = {"lblAlternativa", kAlternative, kLightOrange}}) {
    auto* const note = label("Label7", "Ps: Probalididad de ocurrencia de los diferentes estados de la naturaleza");
    setUpBody({}, {note->asUnit()});
}

void DecisionRiesgoNobayesiano::Form_Load() {
    DecisionWindow::Form_Load();
    headProbabilities(alternativeHeadings.back());  // Hidden, but a problem file stores it.
}

void DecisionRiesgoNobayesiano::drawBlock() {
    DecisionWindow::drawBlock();
    int number = 0;
    for (Label* heading : alternativeHeadings) {
        heading->setValue(kAlternative + std::to_string(++number));
        heading->setBackColor(kLightOrange);
    }
    headProbabilities(alternativeHeadings[alternatives()]);
}

RiskProblem DecisionRiesgoNobayesiano::problem() const {
    RiskProblem problem{.table = results()};
    for (int state = 0; state < states(); ++state) problem.probabilities.push_back(probabilityCell(state)->number());
    return problem;
}

Checks DecisionRiesgoNobayesiano::countChecks() const {
    return Checks()
        .require(alternatives() > 0, "Introduzca el Número de Alternativas")
        .require(states() > 0, "Introduzca el Número de Estados");
}

Checks DecisionRiesgoNobayesiano::dataChecks() const {
    Checks checks;
    for (int column = 0; column <= alternatives(); ++column) {
        for (int state = 0; state < states(); ++state) {
            const TextBox* const cell = table.cell(state, column);
            checks.require(cell->holdsNumber() && std::abs(cell->number()) <= kLargestResult,
                           "Debe Completar la tabla");
        }
    }
    for (int state = 0; state < states(); ++state) {
        checks.require(within(probabilityCell(state)->number(), 0, 1),
                       "El valor de la probabilidad del estado de la naturaleza número " + std::to_string(state + 1) +
                           " no es correcto, introduzca un valor comprendido entre 0 y 1",
                       probabilityCell(state));
    }
    return checks;
}

void DecisionRiesgoNobayesiano::describeFile(FileFields& file) {
    file.text(Título).position(NumEstados).position(NumAlternativas);
    for (int column = 0; column <= kLargestCount; ++column) {
        describeColumn(file, column);
        file.caption(alternativeHeadings[column]).backColor(alternativeHeadings[column]);
    }
}

}  // namespace tremio::decision
