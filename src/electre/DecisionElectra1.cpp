#include "electre/DecisionElectra1.h"

#include "core/Numeric.h"
#include "electre/DecisionElectra1_solucion.h"

namespace tremio::electre {

DecisionElectra1::DecisionElectra1(Navigator& navigator)
    : ElectreWindow(navigator, {.name = kName,
                                .caption = "Método multicriterio Electra 1",
                                .heading = {"Label1", "Electra 1"},
                                .description = {"Label2",
                                                "Permite guiar al decisor hacia la elección de una alternativa de "
                                                "entre un conjunto de ellas utilizando criterios de decisión no "
                                                "agregables."},
                                .back = {"Image6", "DecisionMulticriterio"}}) {
    layOut({"Límite de Concordancia", {IndiceConcordancia}},
           {"Límite de Discordancia", {IndiceDiscordancia}, "Índice de Discordancia en tanto por uno"});
}

ChoiceLimits DecisionElectra1::limits() const {
    return {.concordance = IndiceConcordancia->number(),
            .discordance = IndiceDiscordancia->number(),
            .scale = escalaValoracion->number()};
}

void DecisionElectra1::checkLimits(Checks& checks) const {
    checks.require(IndiceConcordancia->holdsNumber(), "Debe introducir el valor del índice de concordancia",
                   IndiceConcordancia);
    checks.require(
        within(IndiceConcordancia->number(), 0, 1),
        "el valor del índice de concordancia no es correcto, debe introducir un valor comprendido entre 0 y 1");
    checks.require(IndiceDiscordancia->holdsNumber(), "Debe introducir el valor del índice de discordancia",
                   IndiceDiscordancia);
    checks.require(
        within(IndiceDiscordancia->number(), 0, 1),
        "el valor del índice dediscordancia no es correcto, debe introducir un valor comprendido entre 0 y 1",
        IndiceDiscordancia);
}

void DecisionElectra1::Resolver_Click() {
    Checks checks;
    checkScale(checks);
    checkLimits(checks);
    checkTable(checks);
    checks.require(escalaValoracion->number() > 0, "La escala de valoración debe ser mayor que 0", escalaValoracion);
    checkWeights(checks);
    if (accept(checks)) goTo(DecisionElectra1_solucion::kName);
}

}  // namespace tremio::electre
