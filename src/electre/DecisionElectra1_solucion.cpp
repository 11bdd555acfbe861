#include "electre/DecisionElectra1_solucion.h"

namespace tremio::electre {

DecisionElectra1_solucion::DecisionElectra1_solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Electra 1"},
                               .back = {"volver", DecisionElectra1::kName}}),
      data_(navigator.window<DecisionElectra1>()) {}

void DecisionElectra1_solucion::Form_Activate() {
    const Relation relation = outranking(data_.table(), data_.limits());
    showReport([&](Medium medium) { return choiceReport(data_.typedData(), relation, medium); });
}

}  // namespace tremio::electre
