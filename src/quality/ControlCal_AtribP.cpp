#include "quality/ControlCal_AtribP.h"

#include "core/Messages.h"
#include "core/Numeric.h"
#include "quality/ControlChartWindow.h"

namespace tremio::quality {

ControlCal_AtribP::ControlCal_AtribP(Navigator& navigator)
    : SampleWindow(navigator,
                   {.name = kName,
                    .caption = "Control por Atributos",
                    .heading = {"Label2", "Control por Atributos"},
                    .description = {"Label1(2)",
                                    "Es una técnica de control estadístico que permite analizar si el producto en "
                                    "cuestión posee o no cierta característica de calidad que denominamos atributos. "
                                    "Con este tipo de problemas se comprobará si un proceso está o no bajo control "
                                    "estadístico a través de los límites de control."},
                    .back = {"Image2", "ControlCal"}},
                   {"r", "Lblr", "rk"}, {"tamano", "Lbltamano", "nk"}) {
    Card* const choice = card(column({
        Option1,
        row({Option2, Label5->asUnit(), spring()}, 6),
        row({field(Label6, NPTMuestra), spring()}),
        spring(),
    }));
    setForm({card(countField("Número de  muestras", "Número de muestras")), choice}, {Labelr, labelrn},
            samples.arrange());
    setKeyboardOrder({r.cells, tamano.cells});

    Option1->onChosen([this] { chooseChart(); });
    Option2->onChosen([this] { chooseChart(); });
}

void ControlCal_AtribP::Form_Load() {
    Option1->choose();
}

void ControlCal_AtribP::nuevo_Click() {
    showLegend();
    samples.showRows(kMostSamples, sizesVary());
    for (const TextBoxes& boxes : {{Nmuestras}, r.cells}) clearAll(boxes);
    clearAll(sizesVary() ? tamano.cells : TextBoxes{NPTMuestra});
    moveFocusTo(Titulo1);
}

void ControlCal_AtribP::Rediseñar_Click() {
    showLegend();
    samples.showRows(rowsInUse(), sizesVary());
}

void ControlCal_AtribP::chooseChart() {
    showLegend();
    samples.showSecondCells(Nmuestras->holdsNumber() ? rowsInUse() : kMostSamples, sizesVary());
    samples.showInGroupsInUse(tamano.headings, sizesVary());
    setAllEnabled({Label5, Label6, NPTMuestra}, !sizesVary());
}

void ControlCal_AtribP::showLegend() {
    Labelr->setVisible(!sizesVary());
    labelrn->setVisible(sizesVary());
}

Checks ControlCal_AtribP::checks() const {
    const int rows = rowsInUse();
    Checks checks;
    checks.require(r.holdsNumbers(rows), kNotANumber)
        .require(r.staysWithin(rows, kLargestValue), kDefectsOutOfRange)
        .require(Nmuestras->holdsNumber(), kNotANumber)
        .require(countInRange(), kCountOutOfRange);
    if (!sizesVary()) {
        checks.require(NPTMuestra->holdsNumber(), kSizeNotANumber)
            .require(within(NPTMuestra->number(), 0, kLargestSize),
                     "El tamaño de muestra constante debe estar entre 0 y 9999");
    }
    const ControlProblem typed = problem(chartKind());
    const bool sizesUsable = !sizesVary() || (tamano.holdsNumbers(rows) && tamano.allPositive(rows));
    return checks
        .require(sizesUsable && within(meanProportion(typed), 0, 1),
                 "Los datos introducidos en la tabla dan lugar a una proporción de unidades defectuosas errónea")
        .require(staysFinite(typed), kResultOutOfRange);
}

void ControlCal_AtribP::Resolver_Click() {
    if (accept(checks())) goTo(chartWindowName(chartKind()));
}

void ControlCal_AtribP::describeFile(FileFields& file) {
    file.text(Titulo1).text(Nmuestras).oneOf({Option1, Option2});
    // The chart's option enables the constant size, as a click on it would.
    file.derivedEnabled(Label5).derivedEnabled(Label6).derivedEnabled(NPTMuestra).text(NPTMuestra);
    file.shown(Labelr).shown(labelrn);
    samples.describe(file);
}

}  // namespace tremio::quality
