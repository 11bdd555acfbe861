#include "electre/ElectreWindow.h"

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::electre {
namespace {

constexpr int kFirstCount = 4;

constexpr QSize kTableCellSize(112, theme::kControlHeight);
constexpr Bgr kAlternativeColor = kLightGreen;
constexpr Bgr kWeightsColor = kLightBlue;
constexpr Bgr kCriterionColor = kLightRed;

constexpr char kChooseAlternatives[] = "Seleccione el número de Alternativas";
constexpr char kChooseCriteria[] = "Seleccione el número de Criterios";

struct CellMessages {
    const char* missing;
    const char* outOfRange;
};

constexpr CellMessages kUpperRows = {
    "Debe completar la tabla de escalas de valoración",
    "El valor de la escala de valoración no es correcto, debe introducir un valor comprendido entre -999999999 y 999999999",
};

/// Only the seventh row can hold nothing but weights.
constexpr CellMessages kLastRow = {
    "Debe completar la fila de ponderaciones",
    "El valor de la ponderación no es correcto, debe introducir un valor comprendido entre -999999999 y 999999999",
};

std::vector<std::string> textsOf(const TextBoxes& boxes) {
    return valuesOf(boxes, static_cast<int>(boxes.size()));
}

}  // namespace

ElectreWindow::ElectreWindow(Navigator& navigator, const Frame& frame)
    : DataWindow(navigator, frame),
      LblAlternativas(headingArray(this, "LblAlternativas", kRows, {}, kAlternativeColor, kTableCellSize)),
      LblCriterios(headingArray(this, "LblCriterios", kMaxCriteria, "Criterio %1", kCriterionColor, kTableCellSize)),
      cells_(this, "C", LblAlternativas, LblCriterios, kTableCellSize) {}

TextBox* ElectreWindow::makeLimit(const QString& name) {
    return (new TextBox(this, name))->withSize(kCellSize);
}

void ElectreWindow::layOut(const Limits& concordance, const Limits& discordance, Label* note) {
    concordance_ = concordance.boxes;
    discordance_ = discordance.boxes;
    concordance_.front()->setToolTip("Índice de concordancia en tanto por uno");
    discordance_.front()->setToolTip(discordance.tip);

    const auto limitsField = [this](const char* name, const Limits& limits) {
        return field(label(name, limits.caption)->withBackColor(kLightCyan),
                     row({limits.boxes.begin(), limits.boxes.end()}, kCellSpacing));
    };
    // With the problem's other settings, in a card that keeps to the width in sight however wide the table.
    Flow* const limits = flow(
        {
            field(label("Label7", "Escala de Valoración")->withBackColor(kLightMagenta), escalaValoracion),
            limitsField("Label8", concordance),
            limitsField("Label9", discordance),
            spring(),
        },
        2 * kSpacing);
    Items body = {
        card(column({flow({
                         titleFieldUnder(titleCaption("Label6")->withBackColor(kLightBlue)),
                         field(label("Label3", "Criterios")->withBackColor(kLightOrange), NumCriterios),
                         field(label("Label4", "Alternativas")->withBackColor(kLightOrange), NumAlternativas),
                         field(RediseñarTabla),
                     }),
                     limits})),
        tableCard(row({cells_.layOut(spring()), spring()}, 0)),
    };
    if (note) body.emplace_back(note->asNote());
    setBody(body);
}

TextBoxes ElectreWindow::allCells() const {
    TextBoxes cells;
    for (int row = 0; row < kRows; ++row) cells.insert(cells.end(), cells_.row(row).begin(), cells_.row(row).end());
    return cells;
}

void ElectreWindow::Form_Load() {
    nuevo_Click();
}

void ElectreWindow::nuevo_Click() {
    for (const TextBoxes& boxes : {TextBoxes{escalaValoracion}, concordance_, discordance_, allCells()}) {
        clearAll(boxes);
    }
    for (CountList* list : {NumCriterios, NumAlternativas}) list->chooseCount(kFirstCount);
    showTable(kFirstCount, kFirstCount);
}

void ElectreWindow::RediseñarTabla_Click() {
    TextBox* const next = focusAfterRedraw();
    Checks checks;
    checks.require(alternativeCount() > 0, kChooseAlternatives, next)
        .require(criterionCount() > 0, kChooseCriteria, next);
    if (!accept(checks)) return;
    showTable(alternativeCount(), criterionCount());
    moveFocusTo(next);
}

void ElectreWindow::showTable(int alternatives, int criteria) {
    cells_.showBlock(alternatives + 1, criteria);
    for (int row = 0; row < kRows; ++row) {
        const bool holdsWeights = row == alternatives;
        LblAlternativas[row]->setValue(holdsWeights ? "Ponderación" : "Alternativa " + std::to_string(row + 1));
        LblAlternativas[row]->setBackColor(holdsWeights ? kWeightsColor : kAlternativeColor);
    }
}

DecisionTable ElectreWindow::table() const {
    return {.evaluations = cells_.numbers(alternativeCount(), criterionCount()),
            .weights = numbersOf(cells_.row(alternativeCount()), criterionCount())};
}

TypedData ElectreWindow::typedData() const {
    return {.title = title(),
            .alternatives = NumAlternativas->value(),
            .criteria = NumCriterios->value(),
            .scale = escalaValoracion->value(),
            .concordance = textsOf(concordance_),
            .discordance = textsOf(discordance_)};
}

/// Spare criteria do no harm, but with a spare row an alternative would be read as the weights.
bool ElectreWindow::tableMatchesCounts() const {
    const int weightsRow = alternativeCount();
    for (int row = 0; row <= weightsRow; ++row) {
        if (!holdsForFirst(cells_.row(row), criterionCount(), isShown)) return false;
    }
    return weightsRow + 1 == kRows || std::ranges::none_of(cells_.row(weightsRow + 1), isShown);
}

void ElectreWindow::checkScale(Checks& checks) const {
    checks.require(escalaValoracion->holdsNumber(), "Debe introducir el valor de la escala de valoración",
                   escalaValoracion);
    checks.require(
        within(escalaValoracion->number(), 0, kLargestAmount),
        "El valor de la escala de valoración no es correcto, debe introducir un valor comprendico entre 0 y 999999999");
}

void ElectreWindow::checkCells(Checks& checks) const {
    for (int column = 0; column < kMaxCriteria; ++column) {
        for (int row = 0; row < kRows; ++row) {
            TextBox* const cell = cells_.cell(row, column);
            if (!isShown(cell)) continue;
            const CellMessages& messages = row + 1 == kRows ? kLastRow : kUpperRows;
            checks.require(cell->holdsNumber(), messages.missing, cell);
            checks.require(within(cell->number(), -kLargestAmount, kLargestAmount), messages.outOfRange, cell);
        }
    }
}

void ElectreWindow::checkTable(Checks& checks) const {
    checkCells(checks);
    checks.require(alternativeCount() > 0, kChooseAlternatives, NumAlternativas);
    checks.require(criterionCount() > 0, kChooseCriteria, NumCriterios);
    checks.require(tableMatchesCounts(),
                   "Pulse Rediseñar Tabla para ajustar la tabla al número de alternativas y de criterios",
                   RediseñarTabla);
}

void ElectreWindow::checkWeights(Checks& checks) const {
    checks.require(!sumOf(table().weights).vanishes(), "La suma de las ponderaciones no puede ser 0",
                   cells_.cell(alternativeCount(), 0));
}

void ElectreWindow::describeFile(FileFields& file) {
    static_assert(kRows == kMaxCriteria, "the file follows each column with the label of the row of its number");
    file.text(Título).position(NumCriterios).position(NumAlternativas);
    file.text(escalaValoracion).texts(concordance_).texts(discordance_);
    for (int i = 0; i < kMaxCriteria; ++i) {
        file.shown(LblCriterios[i]);
        for (int row = 0; row < kRows; ++row) file.textAndShown(cells_.cell(row, i));
        file.shown(LblAlternativas[i]).caption(LblAlternativas[i]).backColor(LblAlternativas[i]);
    }
}

}  // namespace tremio::electre
