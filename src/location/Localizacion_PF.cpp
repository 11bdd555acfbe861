#include "location/Localizacion_PF.h"

#include "core/Messages.h"
#include "core/Numeric.h"
#include "core/Sum.h"
#include "location/Localizacion_PF_Solucion.h"

namespace tremio::location {

Localizacion_PF::Localizacion_PF(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Localización por Ponderación de Factores",
                             .heading = {"Label3", "Localización por Ponderación de Factores"},
                             .description = {"Label2(0)",
                                             "Con esta herramienta se podrá tomar una decisión acerca de la "
                                             "localización idónea mediante la consideración de factores clave para "
                                             "la misma."},
                             .back = {"volver", "Localizacion_P"}}) {
    description()->withForeColor(kSlateBlue);
    setBody({
        card(flow({
            titleFieldUnder(tinted(titleCaption("Label1(0)"))),
            field(tinted(label("Label2(1)", "Número de Factores de localización")), NFactL),
            field(tinted(label("lblNumLoc", "Número de posibles localizaciones")), NLoc),
            field(Rediseñar),
        })),
        tableCard(makeTable()),
        label("Label1(1)", "(Nota: Las ponderaciones deberán darse en tanto por 1 y todas deben sumar 1)")->asNote(),
    });
}

Grid* Localizacion_PF::makeTable() {
    constexpr int kFirstScoreColumn = 2;
    const auto heading = [this](const QString& name, const QString& text, Bgr color) {
        return label(name, text)->asHeading(color, kNumberCellSize);
    };
    auto* table = new Grid;
    for (int span = kFewest; span <= kMostLocations; ++span) {
        Puntuaciones.push_back(heading("Puntuaciones" + QString::number(span), "Puntuaciones", kBandColor));
        table->place(Puntuaciones.back(), 0, kFirstScoreColumn, 1, span);
    }
    table->place(heading("Localizacion", "Factor Localización", kNameColor), 1, 0);
    table->place(heading("Cantidad", "Ponderación", kWeightColor), 1, 1);
    for (int column = kFirstScoreColumn; Label * caption : L) table->place(caption, 1, column++);

    for (int factor = 0; factor < kMostFactors; ++factor) {
        table->place(flocaliz[factor], factor + 2, 0);
        table->place(Q1[factor], factor + 2, 1);

        for (int location = 0; location < kMostLocations; ++location) {
            TextBox* const score = withTip(f[factor][location], "Puntuación de " + L[location]->text());
            table->place(score, factor + 2, kFirstScoreColumn + location);
        }
    }
    return table;
}

void Localizacion_PF::Form_Load() {
    for (ComboBox* list : {NFactL, NLoc}) list->setEditText("2");
    Rediseñar_Click();
}

TextBoxes Localizacion_PF::scoresOf(int location) const {
    TextBoxes scores;
    for (const TextBoxes& row : f) scores.push_back(row[location]);
    return scores;
}

void Localizacion_PF::Rediseñar_Click() {
    if (!accept(countChecks())) return;
    const int factors = factorCount();
    const int locations = locationCount();
    for (int span = kFewest; Label * band : Puntuaciones) band->setVisible(span++ == locations);
    showFirst(L, locations);
    showFirst(flocaliz, factors);
    showFirst(Q1, factors);
    for (int factor = 0; factor < kMostFactors; ++factor) showFirst(f[factor], factor < factors ? locations : 0);
}

void Localizacion_PF::nuevo_Click() {
    clearAll(flocaliz);
    clearAll(Q1);
    for (const TextBoxes& scores : f) clearAll(scores);
    NFactL->choose(0);
    NLoc->choose(0);
    Rediseñar_Click();
}

RatingProblem Localizacion_PF::problem() const {
    RatingProblem problem{.weights = numbersOf(Q1, factorCount()), .scores = {}};
    for (int location = 0; location < locationCount(); ++location) {
        problem.scores.push_back(numbersOf(scoresOf(location), factorCount()));
    }
    return problem;
}

std::vector<TypedFactor> Localizacion_PF::typedFactors() const {
    std::vector<TypedFactor> factors(factorCount());
    for (std::size_t i = 0; i < factors.size(); ++i) factors[i] = {flocaliz[i]->value(), Q1[i]->value()};
    return factors;
}

Checks Localizacion_PF::countChecks() const {
    return Checks()
        .require(factorCount() > 0, "Seleccione el número de factores de localización")
        .require(locationCount() > 0, "Seleccione el número de localizaciones");
}

Checks Localizacion_PF::checks() const {
    Checks checks = countChecks();
    if (checks.fault()) return checks;

    const int factors = factorCount();
    const auto isScored = [this](const TextBoxes& scores) { return holdNumbers(scores, locationCount()); };
    const RatingProblem typed = problem();
    return checks
        .require(holdTexts(flocaliz, factors),
                 "Todas las celdas correspondientes a los factores de localización deben contener su nombre escrito")
        .require(holdNumbers(Q1, factors),
                 "Todas las celdas correspondientes a las ponderaciones deben contener un valor")
        .require(
            holdsForFirst(f, factors, isScored),
            "Todas las celdas correspondientes a las puntuaciones de cada localización deben contener un valor numérico")
        .require(areFractions(typed.weights), "Las ponderaciones deben estar comprendidas entre 0 y 1")
        .require(addUpToOne(typed.weights), "La suma de todas las ponderaciones debe ser 1")
        .require(allFinite(rateLocations(typed).totals), kResultOutOfRange);
}

void Localizacion_PF::Resolver_Click() {
    if (accept(checks())) goTo(Localizacion_PF_Solucion::kName);
}

void Localizacion_PF::describeFile(FileFields& file) {
    file.text(Titulo1).position(NFactL).position(NLoc);
    for (Label* band : Puntuaciones) file.shown(band);
    for (int factor = 0; factor < kMostFactors; ++factor) {
        file.textAndShown(flocaliz[factor]).textAndShown(Q1[factor]);
    }
    for (int location = 0; location < kMostLocations; ++location) {
        file.shown(L[location]);
        for (TextBox* score : scoresOf(location)) file.textAndShown(score);
    }
}

}  // namespace tremio::location
