#include "selection/Selec_Pond.h"

#include "core/Messages.h"
#include "core/Sum.h"
#include "selection/RecoverCount.h"
#include "selection/Selec_Pond_Solucion.h"

namespace tremio::selection {
namespace {

constexpr char kWeightsMustMakeOne[] = "La suma de las ponderaciones debe ser 1";

}  // namespace

Selec_Pond::Selec_Pond(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Criterio de Ponderación de Factores",
                             .heading = {.text = "Criterio de Ponderación de Factores"},
                             .description = {.text = "Se trata de un criterio subjetivo por la forma de considerar la "
                                                     "puntuación de los factores que intervienen. Nos permite decidir "
                                                     "entre distintos proyectos o tecnologías teniendo en cuenta muy "
                                                     "diversos factores."},
                             .back = {"volver", "SelecEquipos"}}) {
    setBody({
        card(flow({titleField({}), field(label("NFactores", "Número de Factores"), NFact), field(Rediseñar)})),
        tableCard(makeTable()),
        label({}, "(Nota: Las ponderaciones deberán darse en tanto por 1 y todas deben sumar 1)")->asNote(),
    });
}

Grid* Selec_Pond::makeTable() {
    const auto heading = [this](const char* name, const char* text, Bgr color) {
        return label(name, text)->asHeading(color, kNumberCellSize);
    };
    Grid* const table = grid({
        {},
        {heading("Factores", "Factores", kBlue), heading("Ponderacion", "Ponderación", kGreen),
         heading("A", "A", kGrey), heading("B", "B", kGrey)},
    });
    table->place(heading("Puntuacion", "Puntuación", kSkyBlue), 0, 2, 1, 2);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; const TextBoxes& boxes : columns_) table->place(boxes[row], row + 2, column++);
    }
    return table;
}

void Selec_Pond::Form_Load() {
    NFact->setEditText("1");
    Rediseñar_Click();
}

void Selec_Pond::Rediseñar_Click() {
    for (const TextBoxes& boxes : columns_) showFirst(boxes, NFact->listedCount());
}

void Selec_Pond::nuevo_Click() {
    for (const TextBoxes& boxes : columns_) {
        clearAll(boxes);
        hideFrom(boxes, 1);
    }
    NFact->choose(0);
}

FactorProblem Selec_Pond::problem() const {
    const int count = NFact->listedCount();
    return {.weights = numbersOf(Ponderaciones, count),
            .scoresA = numbersOf(PuntuaA, count),
            .scoresB = numbersOf(PuntuaB, count)};
}

std::vector<TypedFactor> Selec_Pond::typedFactors() const {
    std::vector<TypedFactor> factors(NFact->listedCount());
    for (std::size_t i = 0; i < factors.size(); ++i) {
        factors[i] = {factor[i]->value(), Ponderaciones[i]->value(), PuntuaA[i]->value(), PuntuaB[i]->value()};
    }
    return factors;
}

Checks Selec_Pond::checks() const {
    const int count = NFact->listedCount();
    const std::vector<double> weights = problem().weights;
    return Checks()
        .require(holdTexts(factor, count),
                 "Todas las celdas correspondientes a los nombres de los factores deben contener su nombre escrito")
        .require(
            holdNumbers(Ponderaciones, count),
            "Todas las celdas correspondientes a las ponderaciones de los factores deben contener un valor numérico")
        .require(holdNumbers(PuntuaA, count) && holdNumbers(PuntuaB, count),
                 "Todas las celdas correspondientes a las puntuaciones deben contener un valor numérico")
        .require(areFractions(weights), "Las ponderaciones deben estar comprendidas entre 0 y 1")
        .require(addUpToOne(weights), kWeightsMustMakeOne);
}

Checks Selec_Pond::solvability() const {
    return Checks()
        .require(NFact->listedCount() > 0, kWeightsMustMakeOne)
        .require(isFinite(compareScores(problem())), kResultOutOfRange);
}

void Selec_Pond::Resolver_Click() {
    if (accept(checks()) && accept(solvability())) showAbove(Selec_Pond_Solucion::kName);
}

void Selec_Pond::describeFile(FileFields& file) {
    file.text(Titulo1).position(NFact);
    for (int row = 0; row < kRows; ++row) {
        for (const TextBoxes& boxes : columns_) file.textAndShown(boxes[row]);
    }
    file.then([this] { recoverCount(NFact, factor); });
}

}  // namespace tremio::selection
