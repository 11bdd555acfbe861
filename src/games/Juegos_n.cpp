#include "games/Juegos_n.h"

#include "games/Juegos_n_solucion.h"

namespace tremio::games {
namespace {

constexpr int kFirstDecisions = 2;
constexpr double kLargestResult = 9999999;

}  // namespace

Juegos_n::Juegos_n(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Juegos con n Estrategias",
                             .heading = {"Label1", "Juegos con n estrategias"},
                             .description = {"Label2",
                                             "En este caso se resolverán juegos de suma constante obteniéndo "
                                             "únicamente equilibrios en estrategias puras a través del maximin y el "
                                             "minimax. Para obtener equilibrios en estrategias mixtas deberemos "
                                             "recurrir a programación lineal."},
                             .back = {"Image5", "Juegos"}}) {
    Título->setForeColor(kDarkRed);
    auto* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); });
    setBody({
        card(flow({
            titleField("Label6"),
            field(label("lblNDec1", "Número de Decisiones del Jugador 1"), NDecA),
            field(label("lblNDec2", "Número de Decisiones del Jugador 2"), NDecB),
            field(withTip(Rediseñar, "Ajusta la tabla al número de decisiones deseadas")),
        })),
        tableCard(payoffs_.layOut(row({Text17, Text18}, 2))),
    });
}

TextBox* Juegos_n::playerHeading(const QString& name, Bgr color, int player) {
    TextBox* const heading =
        (new TextBox(this, name))->asHeading(color, {kCellSize.width() / 2 - 1, kCellSize.height()});
    nameBy(heading, {{.lead = "Jugador ", .number = player}});
    return heading;
}

/// A reader hears each by its player, as typed in the corner, and its number: "J1, Decisión 3".
TextBoxes Juegos_n::decisionHeadings(const QString& name, Bgr color, const TextBox* player) {
    return controlArray(name, kMaxDecisions, [&](const QString& element, int decision) {
        TextBox* const heading = (new TextBox(this, element))->asHeading(color);
        nameBy(heading, {{player}, {.lead = "Decisión ", .number = decision + 1}});
        return heading;
    });
}

void Juegos_n::Form_Load() {
    nuevo_Click();
}

void Juegos_n::nuevo_Click() {
    Título->setText("Problema 1");
    payoffs_.clear();
    for (int decision = 0; decision < kMaxDecisions; ++decision) {
        A[decision]->setValue('A' + std::to_string(decision + 1));
        B[decision]->setValue('B' + std::to_string(decision + 1));
    }
    Text17->setValue("J1");
    Text18->setValue("J2");
    NDecA->chooseCount(kFirstDecisions);
    NDecB->chooseCount(kFirstDecisions);
    Rediseñar_Click();
}

void Juegos_n::Rediseñar_Click() {
    const bool chosen = rows() > 0 && columns() > 0;
    payoffs_.showBlock(chosen ? rows() : 0, chosen ? columns() : 0);
}

MatrixGame Juegos_n::game() const {
    return payoffs_.numbers(rows(), columns());
}

Checks Juegos_n::cellChecks() const {
    Checks checks;
    for (int column = 0; column < columns(); ++column) {
        for (int row = 0; row < rows(); ++row) {
            TextBox* const cell = payoffs_.cell(row, column);
            checks.require(cell->holdsNumber(), "Debe completar la tabla de resultados", cell);
            checks.require(
                std::abs(cell->number()) <= kLargestResult,
                "Los valores de los resultados no son correctos, deben estar comprendidos entre -9999999 y 9999999",
                cell);
        }
    }
    return checks;
}

void Juegos_n::Resolver_Click() {
    constexpr char kNoCount[] = "Seleccione el número de decisiones de cada jugador";
    if (!accept(Checks().require(rows() > 0, kNoCount, NDecA).require(columns() > 0, kNoCount, NDecB))) return;
    Rediseñar_Click();
    if (accept(cellChecks())) goTo(Juegos_n_solucion::kName);
}

void Juegos_n::describeFile(FileFields& file) {
    file.text(Título).position(NDecA).position(NDecB);
    for (int column = 0; column < kMaxDecisions; ++column) {
        file.shown(A[column]).shown(B[column]);
        for (int row = 0; row < kMaxDecisions; ++row) {
            file.shown(payoffs_.cell(row, column)).text(payoffs_.cell(row, column));
        }
    }
}

}  // namespace tremio::games
