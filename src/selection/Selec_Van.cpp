#include "selection/Selec_Van.h"

#include "core/Messages.h"
#include "selection/RecoverCount.h"
#include "selection/Selec_Van_Solucion.h"

namespace tremio::selection {
namespace {

constexpr int kFewestYears = 2;
constexpr int kMostYears = 9;
constexpr QSize kAmountSize{kFieldSize.width(), 28};

}  // namespace

Selec_Van::Selec_Van(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Criterio del Van",
                             .heading = {.text = "Criterio del VAN"},
                             .description = {.text = "Permite decidir entre dos inversiones A o B, para ello debemos "
                                                     "saber la duración en años de ambas, la inversión inicial de cada "
                                                     "una y los flujos de caja a lo largo de los años. Para "
                                                     "compararlas también será necesario el tipo de descuento en %."},
                             .back = {"volver", "SelecEquipos"}}) {
    AX1[1]->setToolTip("Flujo de Caja Año  2");
    Card* const rate = card(column({
        row({field(label("Descuento", "Tipo de Descuento (%)"), txtDescuento), spring()}),
        label({}, "(Nota: La inversión inicial debe introducirse como valor positivo.)")->asNote(),
        spring(),
    }));
    setBody({
        card(flow({
            titleFieldUnder(label({}, "TITULO DEL PROBLEMA")),
            field(label("lblNA", "Duración Inversión A"), NVarA),
            field(label("lblNB", "Duración Inversión B"), NVarB),
            field(Rediseñar),
        })),
        grow(flow({tableCard(makeTable()), grow(rate)})),
    });
}

CountList* Selec_Van::makeDurationList(const QString& name) {
    return withTip(new CountList(this, name, kFewestYears, kMostYears), "Duración en Años");
}

TextBox* Selec_Van::makeAmountBox(const QString& name, const QString& tip) {
    return withTip((new TextBox(this, name))->asCell(kAmountSize), tip);
}

TextBoxes Selec_Van::makeFlowBoxes(const QString& name) {
    TextBoxes boxes;
    for (int year = 1; year <= kMostYears; ++year) {
        boxes.push_back(makeAmountBox(elementName(name, year), "Flujo de Caja Año " + QString::number(year)));
    }
    return boxes;
}

Grid* Selec_Van::makeTable() {
    // A reader hears the cells by these headings, and the headings, where an investment's name is typed, as such.
    const auto investmentHeading = [this](int index, const QString& text) {
        auto* const heading = new TextBox(this, elementName("Inversion", index), text);
        nameBy(heading, {{.lead = index == 1 ? "Nombre de la Inversión A" : "Nombre de la Inversión B"}});
        return heading->asHeading(kColumnHeadingColor, kAmountSize);
    };
    const auto yearHeading = [this](const QString& name, int year) {
        return (label(name, "Año " + QString::number(year)))
            ->asHeading(kRowHeadingColor, {kCellSize.width(), kAmountSize.height()});
    };
    std::vector<Items> rows = {
        {spring(), investmentHeading(1, "Inversión A"), investmentHeading(2, "Inversión B")},
        {yearHeading("lblInicial", 0), InicialA, InicialB},
    };
    for (int i = 0; i < kMostYears; ++i) {
        X.push_back(yearHeading(elementName("X", i + 1), i + 1));
        rows.push_back({X[i], AX1[i], AX2[i]});
    }
    return grid(rows);
}

void Selec_Van::Form_Load() {
    nuevo_Click();
}

void Selec_Van::Rediseñar_Click() {
    showFirst(X, std::max(NVarA->listedCount(), NVarB->listedCount()));
    showFirst(AX1, NVarA->listedCount());
    showFirst(AX2, NVarB->listedCount());
}

void Selec_Van::nuevo_Click() {
    clearAll({InicialA, InicialB, txtDescuento});
    hideFrom(X, kFewestYears);
    for (const TextBoxes& flows : {AX1, AX2}) {
        clearAll(flows);
        hideFrom(flows, kFewestYears);
    }
    NVarA->choose(0);
    NVarB->choose(0);
}

InvestmentProblem Selec_Van::problem() const {
    return {.ratePercent = txtDescuento->number(),
            .a = {.outlay = InicialA->number(), .flows = numbersOf(AX1, NVarA->listedCount())},
            .b = {.outlay = InicialB->number(), .flows = numbersOf(AX2, NVarB->listedCount())}};
}

Checks Selec_Van::durationCheck() const {
    return Checks().require(NVarA->listedCount() > 0 && NVarB->listedCount() > 0,
                            "La duración de las inversiones debe estar comprendida entre 2 y 9 años");
}

Checks Selec_Van::checks() const {
    return durationCheck()
        .require(txtDescuento->holdsNumber(), "La casilla de tipo de descuento debe contener un valor numérico")
        .require(InicialA->holdsNumber() && InicialB->holdsNumber(),
                 "Las casillas correspondientes al valor inicial de la inversión deben contener un valor numérico")
        .require(holdNumbers(AX1, NVarA->listedCount()) && holdNumbers(AX2, NVarB->listedCount()),
                 "Todas las celdas correspondientes a los flujos de caja deben contener un valor numérico");
}

Checks Selec_Van::solvability() const {
    return durationCheck()
        .require(txtDescuento->number() > -100, "El tipo de descuento debe ser mayor que -100")
        .require(isFinite(appraise(problem())), kResultOutOfRange);
}

void Selec_Van::Resolver_Click() {
    if (accept(checks()) && accept(solvability())) showAbove(Selec_Van_Solucion::kName);
}

void Selec_Van::describeFile(FileFields& file) {
    file.text(Titulo1).position(NVarA).position(NVarB).text(txtDescuento);
    for (int i = 0; i < kMostYears; ++i) file.shown(X[i]).textAndShown(AX1[i]).textAndShown(AX2[i]);
    file.then([this] {
        recoverCount(NVarA, AX1);
        recoverCount(NVarB, AX2);
        clearAll({InicialA, InicialB});
    });
    // A file may lack the initial investments.
    if (!file.endsHere()) file.text(InicialA).text(InicialB);
}

}  // namespace tremio::selection
