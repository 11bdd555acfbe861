#include "location/Localizacion_CG.h"

#include "core/Messages.h"
#include "core/NumberSyntax.h"
#include "location/Localizacion_CG_Solucion.h"

namespace tremio::location {

Localizacion_CG::Localizacion_CG(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Localización por Centro de Gravedad",
                             .heading = {"Label3", "Localización por Centro de Gravedad"},
                             .description = {"Label2(0)",
                                             "En este tipo de problemas el único factor relevante es el coste de "
                                             "transporte que será directamente proporcional a la cantidad "
                                             "transportada y a la distancia"},
                             .back = {"volver", "Localizacion_P"}}) {
    Titulo1->setFont(theme::font(theme::kTextSize, QFont::Bold));
    Titulo1->setForeColor(0xFF0000);
    withTips({Q[0], Q[1]}, "Introduzca Cantidad");
    setBody({
        card(flow({titleFieldUnder(tinted(titleCaption("Label1(0)"))),
                   field(tinted(label("lblNumLoc", "Número de posibles localizaciones")), NLoc), field(Rediseñar)})),
        tableCard(makeTable()),
    });
    setKeyboardOrder({localiz, Q, X, Y});
}

Grid* Localizacion_CG::makeTable() {
    const auto heading = [this](const char* name, const char* text, Bgr color) {
        return label(name, text)->asHeading(color, kNumberCellSize);
    };
    auto* table = new Grid;
    table->place(heading("Coordenadas", "Coordenadas", kBandColor), 0, 2, 1, 2);
    table->place(heading("Localizacion", "Localización", kNameColor), 1, 0);
    table->place(heading("Cantidad", "Cantidad", kWeightColor), 1, 1);
    table->place(heading("CoordenadaX", "X", kSubheadingColor), 1, 2);
    table->place(heading("CoordenadaY", "Y", kSubheadingColor), 1, 3);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; TextBox * cell : cellsOf(row)) table->place(cell, row + 2, column++);
    }
    return table;
}

void Localizacion_CG::Form_Load() {
    Rediseñar->setBackColor(kSlateBlue);
    NLoc->setEditText("2");
    Rediseñar_Click();
}

int Localizacion_CG::locationCount() const {
    return parseWhole(NLoc->value(), 1, kRows).value_or(0);
}

void Localizacion_CG::Rediseñar_Click() {
    const int rows = NLoc->position() < 0 ? 0 : locationCount();
    for (const TextBoxes& column : {localiz, Q, X, Y}) showFirst(column, rows);
}

void Localizacion_CG::nuevo_Click() {
    NLoc->choose(0);
    for (const TextBoxes& column : {localiz, Q, X, Y}) {
        clearAll(column);
        hideFrom(column, locationCount());
    }
}

GravityProblem Localizacion_CG::problem() const {
    const int count = locationCount();
    return {.quantities = numbersOf(Q, count), .xs = numbersOf(X, count), .ys = numbersOf(Y, count)};
}

std::vector<TypedLocation> Localizacion_CG::typedLocations() const {
    std::vector<TypedLocation> locations(locationCount());
    for (std::size_t i = 0; i < locations.size(); ++i) {
        locations[i] = {.name = localiz[i]->value(), .quantity = Q[i]->value(), .x = X[i]->value(), .y = Y[i]->value()};
    }
    return locations;
}

Checks Localizacion_CG::checks() const {
    const int count = locationCount();
    return Checks()
        .require(count > 0, "Seleccione el número de localizaciones")
        .require(holdTexts(localiz, count),
                 "Todas las celdas correspondientes a las localizaciones deben contener su nombre escrito")
        .require(holdNumbers(Q, count),
                 "Todas las celdas correspondientes a las cantidades deben contener un valor numérico")
        .require(holdNumbers(X, count) && holdNumbers(Y, count),
                 "Todas las celdas correspondientes a las coordenadas deben contener un valor numérico")
        .require(!quantitiesCancel(problem()), "La suma de las cantidades no puede ser 0")
        .require(isFinite(centreOfGravity(problem())), kResultOutOfRange);
}

void Localizacion_CG::Resolver_Click() {
    if (accept(checks())) showAbove(Localizacion_CG_Solucion::kName);
}

void Localizacion_CG::describeFile(FileFields& file) {
    file.text(Titulo1).position(NLoc);
    for (int row = 0; row < kRows; ++row) {
        for (TextBox* cell : cellsOf(row)) file.textAndShown(cell);
    }
}

}  // namespace tremio::location
