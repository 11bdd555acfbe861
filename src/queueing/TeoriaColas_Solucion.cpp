#include "queueing/TeoriaColas_Solucion.h"

#include "queueing/model/QueueReport.h"

namespace tremio::queueing {

TeoriaColas_Solucion::TeoriaColas_Solucion(Navigator& navigator)
    : ReportWindow(navigator, {.name = kName,
                               .caption = "Solución",
                               .heading = {"Label1", "Teoría de Colas"},
                               .back = {"back2", TeoriaColas::kName}}),
      data_(navigator.window<TeoriaColas>()) {}

void TeoriaColas_Solucion::Form_Activate() {
    problem_ = data_.problem();
    solution_ = steadyState(problem_).value();
    reportArea->write(queueReport(data_.title(), problem_, solution_, Medium::Screen));
}

Report TeoriaColas_Solucion::printout() const {
    return queueReport(data_.title(), problem_, solution_, Medium::Paper);
}

}  // namespace tremio::queueing
