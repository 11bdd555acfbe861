#include "games/SmallGameReportWindow.h"

namespace tremio::games {

SmallGameReportWindow::SmallGameReportWindow(Navigator& navigator, const QString& name, const QString& heading,
                                             const SmallGameWindow& data)
    : ReportWindow(
          navigator,
          {.name = name, .caption = "Solución", .heading = {"Label1", heading}, .back = {"volver", data.objectName()}}),
      data_(data) {}

void SmallGameReportWindow::Form_Activate() {
    const SmallGameSolution solution = data_.solution();
    showReport([&](Medium medium) { return smallGameReport(data_.title(), data_.typedPayoffs(), solution, medium); });
}

}  // namespace tremio::games
