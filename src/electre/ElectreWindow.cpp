#include "electre/ElectreWindow.h"

#include "core/NumberSyntax.h"
#include "core/Numeric.h"

namespace tremio::electre {
namespace {

constexpr int kFirstCount = 4;
constexpr double kLargest = 999999999;

constexpr QSize kTableCellSize(112, theme::kControlHeight);
constexpr Bgr kAlternativeColor = 0xC0FFC0;
constexpr Bgr kWeightsColor = 0xFFC0C0;
constexpr Bgr kCriterionColor = 0xC0C0FF;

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

ElectreWindow::ElectreWindow(Navigator& navigator, const Frame& frame) : DataWindow(navigator, frame) {
    for (int row = 0; row < kRows; ++row) {
        rows_[row] = cellArray(this, 'C' + QString::number(row + 1), kMaxCriteria, kTableCellSize);
    }
    LblAlternativas = controlArray("LblAlternativas", kRows, [this](const QString& name, int) {
        return (new Label(this, name))->asHeading(kAlternativeColor, kTableCellSize);
    });
    LblCriterios = controlArray("LblCriterios", kMaxCriteria, [this](const QString& name, int column) {
        return (new Label(this, name, "Criterio " + QString::number(column + 1)))
            ->asHeading(kCriterionColor, kTableCellSize);
    });
}

ComboBox* ElectreWindow::makeCountList(const QString& name, int most, const QString& tip) {
    return withTip(new ComboBox(this, name, ComboBox::Typing::Allowed, countEntries(1, most)), tip);
}

TextBox* ElectreWindow::makeLimit(const QString& name) {
    return (new TextBox(this, name))->withSize(kCellSize);
}

void ElectreWindow::layOut(const Limits& concordance, const Limits& discordance, Label* note) {
    concordance_ = concordance.boxes;
    discordance_ = discordance.boxes;
    concordance_.front()->setToolTip("Índice de concordancia en tanto por uno");
    discordance_.front()->setToolTip("Índice de Discordancia en tanto por uno");

    const auto limitsField = [this](const char* name, const Limits& limits) {
        return field(new Label(this, name, limits.caption),
                     row({limits.boxes.begin(), limits.boxes.end()}, kCellSpacing));
    };
    QBoxLayout* const limits = row(
        {
            field(new Label(this, "Label7", "Escala de Valoración"), escalaValoracion),
            limitsField("Label8", concordance),
            limitsField("Label9", discordance),
            spring(),
        },
        2 * kSpacing);
    Items body = {
        card(row({
            titleField("Label6"),
            field(new Label(this, "Label3", "Criterios"), NumCriterios),
            field(new Label(this, "Label4", "Alternativas"), NumAlternativas),
            field(RediseñarTabla),
        })),
        tableCard(column({limits, row({layOutTable(), spring()}, 0)}, 20)),
    };
    if (note) body.emplace_back(note->asNote());
    setBody(body);
}

Grid* ElectreWindow::layOutTable() const {
    auto* table = new Grid;
    for (int column = 0; column < kMaxCriteria; ++column) table->place(LblCriterios[column], 0, column + 1);
    for (int row = 0; row < kRows; ++row) {
        table->place(LblAlternativas[row], row + 1, 0);
        for (int column = 0; column < kMaxCriteria; ++column) table->place(rows_[row][column], row + 1, column + 1);
    }
    return table;
}

TextBoxes ElectreWindow::allCells() const {
    TextBoxes cells;
    for (const TextBoxes& row : rows_) cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

void ElectreWindow::Form_Load() {
    nuevo_Click();
}

void ElectreWindow::nuevo_Click() {
    for (const TextBoxes& boxes : {TextBoxes{escalaValoracion}, concordance_, discordance_, allCells()})
        clearAll(boxes);
    for (ComboBox* count : {NumCriterios, NumAlternativas}) count->choose(kFirstCount - 1);
    showTable(kFirstCount, kFirstCount);
}

void ElectreWindow::RediseñarTabla_Click() {
    TextBox* const next = focusAfterRedraw();
    Checks checks;
    checks.require(alternativeCount() > 0, kChooseAlternatives, next)
        .require(criterionCount() > 0, kChooseCriteria, next);
    if (!accept(checks)) return;
    showTable(alternativeCount(), criterionCount());
    next->setFocus(Qt::TabFocusReason);
}

void ElectreWindow::showTable(int alternatives, int criteria) {
    showFirst(LblCriterios, criteria);
    showFirst(LblAlternativas, alternatives + 1);
    for (int row = 0; row < kRows; ++row) {
        const bool holdsWeights = row == alternatives;
        LblAlternativas[row]->setValue(holdsWeights ? "Ponderación" : "Alternativa " + std::to_string(row + 1));
        LblAlternativas[row]->setBackColor(holdsWeights ? kWeightsColor : kAlternativeColor);
        showFirst(rows_[row], row <= alternatives ? criteria : 0);
    }
}

int ElectreWindow::alternativeCount() const {
    return parseWhole(NumAlternativas->value(), 1, kMaxAlternatives).value_or(0);
}

int ElectreWindow::criterionCount() const {
    return parseWhole(NumCriterios->value(), 1, kMaxCriteria).value_or(0);
}

DecisionTable ElectreWindow::table() const {
    DecisionTable table{.evaluations = {}, .weights = numbersOf(rows_.at(alternativeCount()), criterionCount())};
    for (int row = 0; row < alternativeCount(); ++row) {
        table.evaluations.push_back(numbersOf(rows_[row], criterionCount()));
    }
    return table;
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
        if (!std::all_of(rows_[row].begin(), rows_[row].begin() + criterionCount(), isShown)) return false;
    }
    return weightsRow + 1 == kRows || std::ranges::none_of(rows_[weightsRow + 1], isShown);
}

void ElectreWindow::checkScale(Checks& checks) const {
    checks.require(escalaValoracion->holdsNumber(), "Debe introducir el valor de la escala de valoración",
                   escalaValoracion);
    checks.require(
        within(escalaValoracion->number(), 0, kLargest),
        "El valor de la escala de valoración no es correcto, debe introducir un valor comprendico entre 0 y 999999999");
}

void ElectreWindow::checkCells(Checks& checks) const {
    for (int column = 0; column < kMaxCriteria; ++column) {
        for (int row = 0; row < kRows; ++row) {
            TextBox* const cell = rows_[row][column];
            if (!isShown(cell)) continue;
            const CellMessages& messages = row + 1 == kRows ? kLastRow : kUpperRows;
            checks.require(cell->holdsNumber(), messages.missing, cell);
            checks.require(within(cell->number(), -kLargest, kLargest), messages.outOfRange, cell);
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
    checks.require(!cancelOut(table().weights), "La suma de las ponderaciones no puede ser 0",
                   rows_.at(alternativeCount()).front());
}

void ElectreWindow::describeFile(FileFields& file) {
    static_assert(kRows == kMaxCriteria, "the file follows each column with the label of the row of its number");
    file.text(Título).position(NumCriterios).position(NumAlternativas);
    file.text(escalaValoracion).texts(concordance_).texts(discordance_);
    for (int i = 0; i < kMaxCriteria; ++i) {
        file.shown(LblCriterios[i]);
        for (const TextBoxes& row : rows_) file.text(row[i]).shown(row[i]);
        file.shown(LblAlternativas[i]).caption(LblAlternativas[i]).backColor(LblAlternativas[i]);
    }
}

}  // namespace tremio::electre
