#include "electre/DecisionElectra2_solucion.h"

namespace tremio::electre {

DecisionElectra2_solucion::DecisionElectra2_solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Electra 2"},
                               .back = {"volver", DecisionElectra2::kName}}),
      data_(navigator.window<DecisionElectra2>()) {}

void DecisionElectra2_solucion::Form_Activate() {
    const Report report = rankingReport(data_.typedData(), rankings(gradedOutranking(data_.table(), data_.limits())));
    showReport(report, report);
}

}  // namespace tremio::electre
