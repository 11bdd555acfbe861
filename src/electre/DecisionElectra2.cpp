#include "electre/DecisionElectra2.h"

#include "core/Numeric.h"
#include "electre/DecisionElectra2_solucion.h"

namespace tremio::electre {

DecisionElectra2::DecisionElectra2(Navigator& navigator)
    : ElectreWindow(navigator, {.name = kName,
                                .caption = "Método multicriterio: Electra 2",
                                .heading = {"Label1", "Electra 2"},
                                .description = {"Label2",
                                                "La técnica Electra 2 busca alcanzar una clasificación ordinal de las "
                                                "alternativas desde la mejor a la peor opción, para ello esta técnica "
                                                "se desarrolla en dos etapas, grafo de sobreclasificación y "
                                                "clasificación de alternativas"},
                                .back = {"Image5", "DecisionMulticriterio"}}) {
    const TextBoxes concordance = {IndicadorConcordancia1, IndicadorConcordancia2, IndicadorConcordancia3};
    const TextBoxes discordance = {IndicadorDiscordancia1, IndicadorDiscordancia2};
    // Unlike the first method's, these discordances are not divided by the scale.
    layOut(
        {"Indicadores de Concordancia", concordance},
        {"Indicadores de Discordancia", discordance, "Índice de Discordancia en unidades de la escala de valoración"},
        label("Label10",
              "Los indicadores de concordancia deberán estar ordenados de mayor a menor nivel de exigencia y "
              "los de discordancia de menor a mayor nivel de tolerancia"));
}

RankingLimits DecisionElectra2::limits() const {
    return {.c1 = IndicadorConcordancia1->number(),
            .c2 = IndicadorConcordancia2->number(),
            .c3 = IndicadorConcordancia3->number(),
            .d1 = IndicadorDiscordancia1->number(),
            .d2 = IndicadorDiscordancia2->number()};
}

void DecisionElectra2::checkConcordance(Checks& checks) const {
    const RankingLimits typed = limits();
    checks.require(IndicadorConcordancia1->holdsNumber(),
                   "Debe introducir el valor del índice de concordancia número uno", IndicadorConcordancia1);
    checks.require(
        within(typed.c1, 0, 1),
        "el valor del indicador de concordancia no es correcto, debe introducir un valor comprendido entre 0 y 1");
    for (const auto& [box, ordinal] :
         {std::pair(IndicadorConcordancia2, "dos"), std::pair(IndicadorConcordancia3, "tres")}) {
        checks.require(box->holdsNumber(),
                       std::string("Debe introducir el valor del indicador de concordancia número ") + ordinal, box);
        checks.require(
            within(box->number(), 0, 1),
            "El valor del indicador de concordancia no es correcto, debe introducir un valor comprendido entre 0 y 1",
            box);
    }
    checks.require(typed.c1 >= typed.c2 && typed.c2 >= typed.c3,
                   "Los indicadores de concordancia deben estar ordenados de mayor a menor nivel de exigencia",
                   IndicadorConcordancia1);
}

void DecisionElectra2::checkDiscordance(Checks& checks) const {
    for (const auto& [box, ordinal] :
         {std::pair(IndicadorDiscordancia1, "uno"), std::pair(IndicadorDiscordancia2, "dos")}) {
        checks.require(box->holdsNumber(),
                       std::string("Debe introducir el valor del indicador de discordancia número ") + ordinal, box);
        checks.require(
            within(box->number(), 0, escalaValoracion->number()),
            "el valor del indicador de discordancia no es correcto, debe introducir un valor comprendido entre 0 y el alcance de la escala de valoración",
            box);
    }
    checks.require(limits().d1 <= limits().d2,
                   "Los indicadores de discordancia deben estar ordenados de menor a mayor nivel de exigencia",
                   IndicadorDiscordancia1);
}

void DecisionElectra2::Resolver_Click() {
    Checks checks;
    checkScale(checks);
    checkConcordance(checks);
    checkDiscordance(checks);
    checkTable(checks);
    checkWeights(checks);
    if (accept(checks)) goTo(DecisionElectra2_solucion::kName);
}

}  // namespace tremio::electre
