#include "quality/ControlCal_NDef.h"

#include "core/Messages.h"
#include "core/Numeric.h"
#include "quality/ControlChartWindow.h"

namespace tremio::quality {

ControlCal_NDef::ControlCal_NDef(Navigator& navigator)
    : SampleWindow(navigator,
                   {.name = kName,
                    .caption = "Control por Número de Defectos",
                    .heading = {"Label2", "Control por Número de Defectos"},
                    .description = {"Label1(2)",
                                    "Esta técnica se emplea en procesos continuos, donde los defectos aparecen de "
                                    "forma continua. Se analizan el número de defectos por unidad de producto para "
                                    "después ver si están o no bajo control estadístico a través de los límites de "
                                    "control."},
                    .back = {"Image1", "ControlCal"}},
                   {"r", "Lblr", "rk"}, {"N", "Lbln", "nk"}) {
    const auto captioned = [this](OptionButton* option, const char* name, const char* caption) {
        Label* const beside = label(name, caption);
        beside->setBuddy(option);
        return row({option, beside, spring()}, 6);
    };
    Card* const choice = card(column({
        label("Label70", "Tamaño muestral:")->asTitle(),
        captioned(Option1, "Label3", "Constante"),
        captioned(Option2, "Label4", "Variable"),
        row({field(Label6, TMuestra), spring()}),
        spring(),
    }));
    setForm({card(countField("Número de muestras", "Número de muestras")), choice}, {Labelr, labelrn},
            samples.arrange());
    setKeyboardOrder({r.cells, N.cells});

    Option1->onChosen([this] { Option1_Click(); });
    Option2->onChosen([this] { Option2_Click(); });
}

void ControlCal_NDef::Form_Load() {
    Option1->choose();
}

void ControlCal_NDef::nuevo_Click() {
    showCase();
    samples.showRows(kMostSamples, sizesVary());
    for (const TextBoxes& boxes : {{Nmuestras, TMuestra}, r.cells, N.cells}) clearAll(boxes);
    moveFocusTo(Titulo1);
}

void ControlCal_NDef::Rediseñar_Click() {
    const bool valid = Nmuestras->holdsNumber() && countInRange();
    showCase();
    samples.showRows(valid ? rowsInUse() : 0, sizesVary());
    accept(Checks().require(valid, kCountOutOfRange));
}

void ControlCal_NDef::Option1_Click() {
    showCase();
    showFirst(N.cells, 0);
    showFirst(N.headings, 0);
}

void ControlCal_NDef::Option2_Click() {
    showCase();
    if (Nmuestras->text().isEmpty()) {
        samples.showSecondCells(kMostSamples, true);
        for (Label* heading : N.headings) heading->show();
    } else {
        samples.showSecondCells(Nmuestras->holdsNumber() ? rowsInUse() : 0, true);
        samples.showInGroupsInUse(N.headings, true);
    }
}

void ControlCal_NDef::showCase() {
    for (QWidget* control : std::initializer_list<QWidget*>{Label6, TMuestra, Labelr}) control->setHidden(sizesVary());
    labelrn->setVisible(sizesVary());
}

Checks ControlCal_NDef::checks() const {
    const int rows = rowsInUse();
    Checks checks;
    checks.require(Nmuestras->holdsNumber(), kNotANumber)
        .require(countInRange(), kCountOutOfRange)
        .require(r.holdsNumbers(rows), kNotANumber)
        .require(r.staysWithin(rows, kLargestValue), kDefectsOutOfRange);
    if (sizesVary()) {
        checks.require(N.holdsNumbers(rows), kSizeNotANumber)
            .require(N.staysWithin(rows, kLargestSize), "Los tamaños de las muestras deben estar entre 0 y 9999")
            .require(N.allPositive(rows), "Los tamaños de las muestras deben ser mayores que 0");
    } else {
        checks.require(TMuestra->holdsNumber(), kNotANumber)
            .require(within(TMuestra->number(), 1, kLargestSize),
                     "El tamaño de las muestras debe estar entre 1 y 9999");
    }
    return checks.require(staysFinite(problem(chartKind())), kResultOutOfRange);
}

void ControlCal_NDef::Resolver_Click() {
    if (accept(checks())) goTo(chartWindowName(chartKind()));
}

void ControlCal_NDef::describeFile(FileFields& file) {
    file.text(Titulo1).text(Nmuestras);
    const bool constant = file.value(Option1->isChecked());
    file.text(TMuestra);
    const bool variable = file.value(Option2->isChecked());
    file.require(constant != variable).then([option = constant ? Option1 : Option2] { option->choose(); });
    file.shown(Labelr).shown(labelrn);
    samples.describe(file);
}

}  // namespace tremio::quality
