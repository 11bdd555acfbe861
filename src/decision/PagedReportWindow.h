#pragma once

#include "decision/model/PagedReport.h"
#include "shell/ReportWindow.h"

namespace tremio::decision {

/// A report window that turns its pages with arrows in the foot. The back button stands on the first page only.
class PagedReportWindow : public ReportWindow {
protected:
    /// Which arrow a page shows at either side of the foot, if any.
    struct Arrows {
        QWidget* left;
        QWidget* right = nullptr;
    };

    PagedReportWindow(Navigator& navigator, const QString& name, const QString& heading, const QString& dataName);

    /// Solves the data window's problem.
    virtual PagedReport solve() const = 0;
    /// Pages count from 0.
    virtual Arrows arrowsOn(int page) const = 0;

    QWidget* backArrow(const QString& name, const QString& caption);
    QWidget* forwardArrow(const QString& name, const QString& caption);

    int pageCount() const { return static_cast<int>(report_.pages.size()); }

private:
    void Form_Activate() override;

    void showPage(int page);

    PagedReport report_;
    int page_ = 0;
    std::vector<QWidget*> leftArrows_{backButton()};
    std::vector<QWidget*> rightArrows_;
};

}  // namespace tremio::decision
