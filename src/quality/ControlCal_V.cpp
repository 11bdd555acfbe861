#include "quality/ControlCal_V.h"

#include "core/Numeric.h"
#include "quality/ControlChartWindow.h"
#include "quality/model/ChartConstants.h"

namespace tremio::quality {

ControlCal_V::ControlCal_V(Navigator& navigator)
    : SampleWindow(navigator,
                   {.name = kName,
                    .caption = "Control por Variables. Control de Medias.",
                    .heading = {"Label8", "Control por Variables. "},
                    .description = {"Label1(2)",
                                    "Con este tipo de problemas se podrán calcular los límites de control estadístico "
                                    "para determinar si el proceso está bajo control. También se dibujarán los "
                                    "Gráficos de Medias y de Desviaciones Típicas para observar si alguna muestra "
                                    "está fuera de los límites de control."},
                    .back = {"Image1", "ControlCal"}},
                   {"M", "LblM", "Mk"}, {"S", "LblS", "Sk"}) {
    for (Label* heading : M.headings) {
        heading->setToolTip(heading == M.headings.back() ? "Media de las muestras" : "Medias de las muestras");
    }
    // The deviations and the ranges take turns in the second column, each under its own headings.
    for (Label* heading : S.headings) heading->setToolTip("Desviaciones típicas de las muestras");
    for (Label* heading : Lblr) heading->setToolTip("Recorrido medio de las muestras");

    Card* const choice = card(column({label("Label2", "¿Qué desea obtener?:")->asTitle(), Option1, Option2}));
    Card* const counts = card(column({
        label("lblpregunta", "Datos de las muestras:")->asTitle(),
        countField("Número de  muestras", "Numero de muestras"),
        row({field(label("Label70", "Tamaño de las muestras"), Tmuestras), spring()}),
        spring(),
    }));
    setForm({choice, counts}, {LblMkSk, LblMkRk}, samples.arrange(Lblr));

    Option1->onChosen([this] { chooseSpread(); });
    Option2->onChosen([this] { chooseSpread(); });
}

ControlProblem ControlCal_V::problem(ChartKind kind) const {
    ControlProblem problem = SampleWindow::problem(kind);
    problem.spread = Option1->isChecked() ? Spread::Deviations : Spread::Ranges;
    return problem;
}

void ControlCal_V::Form_Load() {
    Option1->choose();
}

void ControlCal_V::nuevo_Click() {
    for (const TextBoxes& boxes : {{Nmuestras, Tmuestras}, M.cells, S.cells}) clearAll(boxes);
    samples.showRows(kMostSamples, true);
    Option1->choose();
    moveFocusTo(Titulo1);
}

void ControlCal_V::Rediseñar_Click() {
    samples.showRows(rowsInUse(), true);
    showFirst(Lblr, 0);
    showSpreadHeadings();
}

void ControlCal_V::showSpreadHeadings() {
    for (std::size_t group = 0; group < Lblr.size(); ++group) {
        if (!isShown(samples.Lblk[group])) continue;
        S.headings[group]->setVisible(Option1->isChecked());
        Lblr[group]->setVisible(Option2->isChecked());
    }
}

void ControlCal_V::chooseSpread() {
    showSpreadHeadings();
    LblMkSk->setVisible(Option1->isChecked());
    LblMkRk->setVisible(Option2->isChecked());
}

Checks ControlCal_V::checks() const {
    const int rows = rowsInUse();
    return Checks()
        .require(countInRange(), "El número de muestras debe estar entre 1 y 45")
        .require(Nmuestras->holdsNumber() && Tmuestras->holdsNumber() && M.holdsNumbers(rows) && S.holdsNumbers(rows),
                 "Todas las casillas deben contener un valor numérico")
        .require(within(Tmuestras->number(), kSmallestTabledSize, kLargestTabledSize),
                 "El tamaño de las muestras debe estar entre 2 y 25")
        .require(M.staysWithin(rows, kLargestValue), "Las medias deben tener un valor comprendido entre 0 y 99999")
        .require(S.staysWithin(rows, kLargestValue),
                 "Las desviaciones típicas deben tener un valor comprendido entre 0 y 99999");
}

void ControlCal_V::Resolver_Click() {
    if (accept(checks())) goTo(chartWindowName(ChartKind::Mean));
}

void ControlCal_V::describeFile(FileFields& file) {
    file.text(Titulo1).oneOf({Option1, Option2}).text(Nmuestras).text(Tmuestras).shown(LblMkRk).shown(LblMkSk);
    samples.describe(file, Lblr);
}

}  // namespace tremio::quality
