#include "shell/ReportWindow.h"

#include <QEvent>

#include "platform/Printing.h"

namespace tremio {

ReportWindow::ReportWindow(Navigator& navigator, const Frame& frame, const QString& areaName)
    : Window(navigator, frame), reportArea(new ReportArea(this, areaName)) {
    cards_->addWidget(card(reportArea, 8));
    setBody({grow(cards_)});
    addMainAction("Imprimir", "print", [this] { Imprimir_Click(); });
}

void ReportWindow::printOn(Paper& paper) const {
    paper.write(printout());
}

void ReportWindow::Imprimir_Click() {
    print(this, PrinterChoice::Ask, [this](Paper& paper) { printOn(paper); });
}

void ReportWindow::followEditsIn(Window& data) {
    data.installEventFilter(this);
    installEventFilter(this);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool returned = std::exchange(dataVisited_, watched != this) && watched == this;
        if (returned) Form_Activate();
    }
    return false;
}

void ReportWindow::addBelowReport(QWidget* card) {
    cards_->addWidget(card, 1);
}

void ReportWindow::setSideBySide() {
    cards_->setDirection(QBoxLayout::LeftToRight);
    for (int i = 0; i < cards_->count(); ++i) cards_->setStretch(i, 1);
}

}  // namespace tremio
