#include "productivity/Productividad_Global.h"

#include "core/Messages.h"
#include "core/NumberSyntax.h"
#include "productivity/Productividad_Global_Solucion.h"

namespace tremio::productivity {
namespace {

constexpr Side::Texts kInputs{
    .frame = {"FrmInPuts0", "Inputs"},
    .lists = {{{"CmbUFI0", " Unidades Físicas  Año 0"},
               {"CmbPUI0", " Precio Unitario"},
               {"CmbUFI1", "Unidades Físicas Año 1"}}},
    .rowBox = {"TxtFact", "Factor "},
    .countBox = {"TxtFT", "Total         Factores"},
    .noun = "input",
    .addOpening = "El Valor",
    .fullMessage = "Se ha superado el número máximo de elementos en la lista, no puede introducir ningún elemento más",
};

constexpr Side::Texts kOutputs{
    .frame = {"FrmOutpus0", "Outputs"},
    .lists = {{{"CmbUFO0", " Unidades Físicas Año 0"},
               {"CmbPUO0", " Precio Unitario"},
               {"CmbUFO1", "Unidades Físicas Año 1"}}},
    .rowBox = {"TxtProd", "Producto"},
    .countBox = {"TxtPT", "Total            Productos"},
    .noun = "output",
    .addOpening = "El valor",
    .fullMessage = "Se ha superado el número máximo de elementos en la lista, no puede introducir nungún elemento más",
};

constexpr char kNoDivisor[] =
    "No se puede calcular la productividad: el valor de los inputs de cada año y el de los outputs del año 0 deben ser "
    "mayores que 0";

/// Whether there is a first row, and its second-year units are a number.
bool hasData(const Side& side) {
    const std::vector<Side::Row> rows = side.rows();
    return !rows.empty() && isNumber(rows.front().back());
}

/// A side as the file has it.
struct StoredSide {
    Side* side;
    std::vector<Side::Row> rows;
    int chosen;
};

/// The number of rows, then the chosen row of each of the three lists. The first list's counts for all.
StoredSide describeSize(FileFields& file, Side* side) {
    std::vector<Side::Row> rows = side->rows();
    const std::optional<int> count = parseWhole(file.value(std::to_string(rows.size())), 0, Side::kMostRows);
    file.require(count.has_value());
    rows.resize(count.value_or(0));
    const int chosen = file.value(side->chosenRow());
    file.value(chosen);
    file.value(chosen);
    return {side, std::move(rows), chosen};
}

void describeRows(FileFields& file, StoredSide stored) {
    for (Side::Row& row : stored.rows) {
        for (std::string& text : row) text = file.value(text);
    }
    file.then([stored] { stored.side->setRows(stored.rows, stored.chosen); });
}

}  // namespace

Productividad_Global::Productividad_Global(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Productividad Global",
                             .heading = {"Label3", "Productividad Global"},
                             .description = {.text = "Los factores productivos y los productos suelen ser de diferente "
                                                     "naturaleza, por lo que para calcular la productividad deben "
                                                     "homogeneizarse convirtiéndolos previamente a unidades "
                                                     "monetarias. Para ello se utilizarán los precios correspondientes "
                                                     "al año 0"},
                             .back = {"volver", "Productividad"}}),
      inputs_(new Side(this, kInputs)),
      outputs_(new Side(this, kOutputs)) {
    QBoxLayout* const commands = column({
        spring(),
        new Button(this, "AÑADIR", "Añadir", [this] { AÑADIR_Click(); }),
        new Button(this, "Sustituir", "Sustituir", [this] { Sustituir_Click(); }),
        new Button(this, "eliminar", "Eliminar", [this] { eliminar_Click(); }),
        spring(),
    });
    setBody({
        card(flow({titleField({}), field(label({}, " Año 0"), TxtCasoO), field(label({}, " Año 1"), TxtCaso1)})),
        grow(flow({grow(column({grow(inputs_), grow(outputs_)})), card(commands)})),
    });
}

GlobalProblem Productividad_Global::problem() const {
    return {.title = title(),
            .yearNames = {TxtCasoO->value(), TxtCaso1->value()},
            .inputs = inputs_->goods(),
            .outputs = outputs_->goods()};
}

void Productividad_Global::Form_Load() {
    nuevo_Click();
}

void Productividad_Global::nuevo_Click() {
    for (Side* side : {inputs_, outputs_}) side->setRows({});
    TxtCasoO->setValue("0");
    TxtCaso1->setValue("1");
}

void Productividad_Global::AÑADIR_Click() {
    for (Side* side : {inputs_, outputs_}) accept(side->add());
}

void Productividad_Global::Sustituir_Click() {
    if (!requireDesignatedRow("Seleccione el elemento que desee modificar")) return;
    for (Side* side : {inputs_, outputs_}) accept(side->replace());
}

void Productividad_Global::eliminar_Click() {
    if (!requireDesignatedRow("Seleccione el elemento que desee eliminar")) return;
    for (Side* side : {inputs_, outputs_}) side->remove();
}

bool Productividad_Global::requireDesignatedRow(const char* message) {
    return accept(Checks().require(inputs_->designatesRow() || outputs_->designatesRow(), message));
}

void Productividad_Global::Resolver_Click() {
    if (!hasData(*inputs_) || !hasData(*outputs_)) return;
    const GlobalProblem stored = problem();
    Checks checks;
    checks.require(hasDivisors(stored), kNoDivisor);
    checks.require(globalProductivity(stored).has_value(), kResultOutOfRange);
    if (accept(checks)) goTo(Productividad_Global_Solucion::kName);
}

void Productividad_Global::describeFile(FileFields& file) {
    file.texts({Titulo1, TxtCasoO, TxtCaso1});
    // On loading, these four follow from the rows, whatever the file says.
    for (TextBox* box : {inputs_->rowBox, outputs_->rowBox, inputs_->countBox, outputs_->countBox}) {
        file.value(box->value());
    }
    const StoredSide inputs = describeSize(file, inputs_);
    const StoredSide outputs = describeSize(file, outputs_);
    describeRows(file, inputs);
    describeRows(file, outputs);
}

}  // namespace tremio::productivity
