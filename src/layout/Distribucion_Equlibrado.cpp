#include "layout/Distribucion_Equlibrado.h"

#include "core/Numeric.h"
#include "layout/Distribucion_Equilibrado_Solucion.h"

namespace tremio::layout {
namespace {

constexpr int kFirstCount = 7;
constexpr char kWrongActivity[] = "El numero de actividades no es correcto";

}  // namespace

Distribucion_Equlibrado::Distribucion_Equlibrado(Navigator& navigator)
    : FacilityWindow(navigator, {.name = kName,
                                 .caption = "Equilibrado de Líneas de Fabricación o Montaje",
                                 .heading = {"Label1", "Equilibrado de Líneas de Fabricación o Montaje"},
                                 .description = {"Label2",
                                                 "El equilibrado de líneas de fabricación y montaje es una técnica "
                                                 "para las distribuciones por productos. Consiste en realizar el "
                                                 "diseño de los puestos de trabajo en instalaciones que siguen este "
                                                 "tipo de distribución, de forma que el tiempo de permanencia del "
                                                 "producto en cada uno de los puestos de trabajo sea el mismo para "
                                                 "todos ellos."},
                                 .back = {"Image5", "DistribucionFisica"}}) {
    for (Label* heading : LbltiemposOperacion) {
        heading->setWordWrap(true);
        heading->setFixedSize(kHeadingSize);
    }
    setBody({
        card(
            flow({titleField("Label6"), field(label("Label3", "Actividades"), NumActividades), field(RediseñarTabla)})),
        tableCard(row({aligned(arrangeBlock(0), Qt::AlignTop), aligned(arrangeBlock(1), Qt::AlignTop)}, 2 * kSpacing)),
    });
}

TextBoxes Distribucion_Equlibrado::predecessorCells(int activity) const {
    const int offset = activity / kBlockRows * kPredecessors;
    const auto first = C[activity % kBlockRows].begin() + offset;
    return {first, first + kPredecessors};
}

Grid* Distribucion_Equlibrado::arrangeBlock(int block) const {
    auto* table = new Grid;
    table->place(LblActividadesAnteriores[block], 0, 1, 1, kPredecessors);
    table->place(LbltiemposOperacion[block], 0, kPredecessors + 1);
    for (int line = 1; line <= kBlockRows; ++line) {
        const int activity = block * kBlockRows + line - 1;
        int place = 0;
        table->place(LblActividades[activity], line, place++);
        for (TextBox* cell : predecessorCells(activity)) table->place(cell, line, place++);
        table->place(TiempoOperacion[activity], line, place);
    }
    return table;
}

Activities Distribucion_Equlibrado::activities() const {
    Activities activities(NumActividades->spelledCount());
    for (int i = 0; i < std::ssize(activities); ++i) {
        activities[i].time = TiempoOperacion[i]->number();
        for (const TextBox* cell : predecessorCells(i)) {
            if (cell->holdsNumber()) activities[i].predecessors.push_back(cell->number());
        }
    }
    return activities;
}

void Distribucion_Equlibrado::Form_Load() {
    nuevo_Click();
}

void Distribucion_Equlibrado::nuevo_Click() {
    for (const TextBoxes& cells : C) clearAll(cells);
    clearAll(TiempoOperacion);
    NumActividades->chooseCount(kFirstCount);
    showActivities(kFirstCount);
}

void Distribucion_Equlibrado::RediseñarTabla_Click() {
    if (!accept(countCheck())) return;
    showActivities(NumActividades->spelledCount());
    moveFocusTo(C.front().front());
}

void Distribucion_Equlibrado::showActivities(int count) {
    const int blocks = count > kBlockRows ? 2 : 1;
    showFirst(LblActividadesAnteriores, blocks);
    showFirst(LbltiemposOperacion, blocks);
    showFirst(LblActividades, count);
    for (int i = 0; i < kMostActivities; ++i) showFirst(predecessorCells(i), i < count ? kPredecessors : 0);
    showFirst(TiempoOperacion, count);
}

Checks Distribucion_Equlibrado::countCheck() const {
    return Checks().require(NumActividades->spelledCount() > 0, kWrongActivity, NumActividades);
}

Checks Distribucion_Equlibrado::checks() const {
    Checks checks = countCheck();
    const int count = NumActividades->spelledCount();
    // The list and the table disagree until the table is laid out again: a cell counts if either has it.
    const auto isExamined = [count](const TextBox* cell, int activity) { return isShown(cell) || activity < count; };
    for (int index = 0; index < kBlocks * kPredecessors; ++index) {
        for (int line = 0; line < kBlockRows; ++line) {
            TextBox* const cell = C[line][index];
            if (!isExamined(cell, index / kPredecessors * kBlockRows + line) || !cell->holdsNumber()) continue;
            checks.require(within(cell->number(), 0, count), kWrongActivity, cell);
        }
    }
    for (int i = 0; i < kMostActivities; ++i) {
        TextBox* const cell = TiempoOperacion[i];
        if (!isExamined(cell, i)) continue;
        checks.require(cell->holdsNumber(), "Debe introducir los tiempos de operacion", cell);
        checks.require(
            within(cell->number(), 0, kLargestAmount),
            "el valor de los tiempos de operacion no es correcto, debe introducir un valor comprendido entre 0 y 999999999",
            cell);
    }
    const std::optional<Precedence> cycle = firstCycle(activities());
    return checks.require(!cycle, "Las relaciones de precedencia forman un ciclo", cycle ? cellOf(*cycle) : nullptr);
}

TextBox* Distribucion_Equlibrado::cellOf(Precedence precedence) const {
    // An activity's predecessors are its cells that hold numbers, in their order.
    std::size_t position = 0;
    for (TextBox* cell : predecessorCells(precedence.activity)) {
        if (cell->holdsNumber() && position++ == precedence.position) return cell;
    }
    return nullptr;
}

void Distribucion_Equlibrado::Resolver_Click() {
    if (accept(checks())) goTo(Distribucion_Equilibrado_Solucion::kName);
}

void Distribucion_Equlibrado::describeFile(FileFields& file) {
    file.text(Título).position(NumActividades);
    for (int block = 0; block < kBlocks; ++block) {
        file.shown(LblActividadesAnteriores[block]).shown(LbltiemposOperacion[block]);
    }
    for (int index = 0; index < kBlocks * kPredecessors; ++index) {
        for (const TextBoxes& line : C) file.textAndShown(line[index]);
    }
    for (int i = 0; i < kMostActivities; ++i) {
        file.textAndShown(TiempoOperacion[i]).shown(LblActividades[i]);
    }
}

}  // namespace tremio::layout
