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
    const QueueProblem problem = data_.problem();
    const QueueSolution solution = steadyState(problem).value();
    showReport([&](Medium medium) { return queueReport(data_.title(), problem, solution, medium); });
}

}  // namespace tremio::queueing
