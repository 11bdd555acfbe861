#pragma once

#include "platform/ReportArea.h"
#include "shell/Window.h"

namespace tremio {

class Paper;

/// Shows a solution and prints it. `Form_Activate` solves the data window's problem and calls `showReport`. Each time
/// the window is shown, it opens on its report, with the caret at its first text.
class ReportWindow : public Window {
protected:
    ReportWindow(Navigator& navigator, const Frame& frame, const QString& areaName = "Solucion1");

    /// Shows the screen's version of a report, and keeps the paper's for `Imprimir`.
    void showReport(const std::function<Report(Medium)>& reportFor);
    void showReport(const Report& onScreen, Report onPaper);

    virtual void printOn(Paper& paper) const;
    virtual void Imprimir_Click();

    /// For a data window that stays open beneath this one: `Form_Activate` also runs when the user comes back from it.
    void followEditsIn(Window& data);
    /// For a report that reads its data window again later: it hides when that window is shown and could be edited.
    void giveWayTo(Window& data);

    /// Adds a card under the report, which then keeps only the height that it needs.
    void addBelowReport(QWidget* card);
    /// For a long and narrow report: the added cards stand at its right instead, where the window is wide enough.
    void setSideBySide();

private:
    /// Side by side if they fit so, else one under the other.
    void arrangeFor(int bodyWidth) override;

    ReportArea* const reportArea_;
    Report printout_;
    bool dataVisited_ = false;
    bool sideBySide_ = false;
    /// The report's card and those added, each kept within the width in sight (`withinSight`).
    QBoxLayout* const cards_ = column({});
};

}  // namespace tremio
