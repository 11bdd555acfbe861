#include "selection/ComparisonWindow.h"

#include "selection/model/ComparisonReports.h"

namespace tremio::selection {

ComparisonWindow::ComparisonWindow(Navigator& navigator, const QString& name, const Caption& heading,
                                   std::string paperHeading, DataWindow& data)
    : ReportWindow(navigator,
                   {.name = name, .caption = "Solución", .heading = heading, .back = {"volver", data.objectName()}}),
      paperHeading_(std::move(paperHeading)),
      dataWindow_(data) {
    followEditsIn(data);
}

void ComparisonWindow::Form_Activate() {
    showReport([this](Medium medium) {
        Report report = comparisonHead(paperHeading_, dataWindow_.title(), medium);
        if (const auto fault = solvability().fault()) return report.line(fault->message);
        writeBody(report, medium);
        return report;
    });
}

}  // namespace tremio::selection
