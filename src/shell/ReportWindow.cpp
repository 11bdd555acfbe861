#include "shell/ReportWindow.h"

#include <QEvent>

#include "platform/Printing.h"

namespace tremio {
namespace {

/// Runs an action on each event of one type that an object receives, for as long as `owner` lives.
class EventWatch : public QObject {
public:
    EventWatch(QObject* owner, QObject& watched, QEvent::Type type, std::function<void()> action)
        : QObject(owner), type_(type), action_(std::move(action)) {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == type_) action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

}  // namespace

ReportWindow::ReportWindow(Navigator& navigator, const Frame& frame, const QString& areaName)
    : Window(navigator, frame), reportArea_(new ReportArea(this, areaName)) {
    reportArea_->setAccessibleName("Solución");  // Each report opens on "Solución al problema".
    opensOn(reportArea_);
    append(*cards_, {withinSight(card(reportArea_, 8))});
    setBody({grow(cards_)});
    addMainAction("Imprimir", "print", [this] { Imprimir_Click(); });
}

void ReportWindow::showReport(const std::function<Report(Medium)>& reportFor) {
    showReport(reportFor(Medium::Screen), reportFor(Medium::Paper));
}

void ReportWindow::showReport(const Report& onScreen, Report onPaper) {
    reportArea_->write(onScreen);
    printout_ = std::move(onPaper);
    arrangeFor(bodyWidthInSight());
}

void ReportWindow::printOn(Paper& paper) const {
    paper.write(printout_);
}

void ReportWindow::Imprimir_Click() {
    print(this, PrinterChoice::Ask, [this](Paper& paper) { printOn(paper); });
}

void ReportWindow::followEditsIn(Window& data) {
    new EventWatch(this, data, QEvent::WindowActivate, [this] { dataVisited_ = true; });
    new EventWatch(this, *this, QEvent::WindowActivate, [this] {
        if (std::exchange(dataVisited_, false)) Form_Activate();
    });
}

void ReportWindow::giveWayTo(Window& data) {
    new EventWatch(this, data, QEvent::Show, [this] { hide(); });
}

void ReportWindow::addBelowReport(QWidget* card) {
    append(*cards_, {withinSight(grow(card))});
}

void ReportWindow::setSideBySide() {
    sideBySide_ = true;
    for (int i = 0; i < cards_->count(); ++i) cards_->setStretch(i, 1);
    arrangeFor(bodyWidthInSight());
}

void ReportWindow::arrangeFor(int bodyWidth) {
    if (!sideBySide_) return;
    int needed = cards_->spacing() * (cards_->count() - 1);
    for (int i = 0; i < cards_->count(); ++i) {
        if (const QLayoutItem* card = cards_->itemAt(i); !card->isEmpty()) needed += card->minimumSize().width();
    }
    const auto direction = bodyWidth >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (cards_->direction() != direction) cards_->setDirection(direction);
}

}  // namespace tremio
