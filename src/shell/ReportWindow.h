#pragma once

#include "platform/ReportArea.h"
#include "shell/Window.h"

namespace tremio {

class Paper;

/// Shows a solution and prints it. `Form_Activate` solves the data window's problem and writes the report area.
class ReportWindow : public Window {
protected:
    ReportWindow(Navigator& navigator, const Frame& frame, const QString& areaName = "Solucion1");

    /// The whole printout, heading included.
    virtual Report printout() const = 0;
    virtual void printOn(Paper& paper) const;
    virtual void Imprimir_Click();

    /// For a data window that stays open beneath this one: `Form_Activate` also runs when the user comes back from it.
    void followEditsIn(Window& data);
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Adds a card under the report, which then keeps only the height that it needs.
    void addBelowReport(QWidget* card);
    /// For a long and narrow report: the added cards stand at its right instead.
    void setSideBySide();

    ReportArea* const reportArea;

private:
    QBoxLayout* const cards_ = column({});
    bool dataVisited_ = false;
};

}  // namespace tremio
