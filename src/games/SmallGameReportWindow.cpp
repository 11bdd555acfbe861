#include "games/SmallGameReportWindow.h"

namespace tremio::games {

SmallGameReportWindow::SmallGameReportWindow(Navigator& navigator, const QString& name, const QString& heading,
                                             const SmallGameWindow& data)
    : ReportWindow(
          navigator,
          {.name = name, .caption = "Solución", .heading = {"Label1", heading}, .back = {"volver", data.objectName()}}),
      data_(data) {}

void SmallGameReportWindow::Form_Activate() {
    reportArea->write(report(Medium::Screen));
}

Report SmallGameReportWindow::printout() const {
    return report(Medium::Paper);
}

Report SmallGameReportWindow::report(Medium medium) const {
    return smallGameReport(data_.title(), data_.typedPayoffs(), data_.solution(), medium);
}

}  // namespace tremio::games
