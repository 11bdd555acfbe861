#include "decision/PagedReportWindow.h"

namespace tremio::decision {

using Look = PictureButton::Look;

PagedReportWindow::PagedReportWindow(Navigator& navigator, const QString& name, const QString& heading,
                                     const QString& dataName)
    : ReportWindow(
          navigator,
          {.name = name, .caption = "Solución", .heading = {"Label1", heading}, .back = {"volver", dataName}}) {}

QWidget* PagedReportWindow::backArrow(const QString& name, const QString& caption) {
    auto* const arrow = new PictureButton(this, name, Look::Plain, "back", caption, [this] { showPage(page_ - 1); });
    addBackward(arrow);
    return leftArrows_.emplace_back(arrow);
}

QWidget* PagedReportWindow::forwardArrow(const QString& name, const QString& caption) {
    auto* const arrow =
        new PictureButton(this, name, Look::Onward, "forward", caption, [this] { showPage(page_ + 1); });
    addAction(arrow);
    return rightArrows_.emplace_back(arrow);
}

void PagedReportWindow::Form_Activate() {
    report_ = solve();
    showPage(0);
}

void PagedReportWindow::showPage(int page) {
    page_ = page;
    showReport(report_.pages.at(page), report_.printout);

    const Arrows arrows = arrowsOn(page);
    const QWidget* const focused = focusWidget();
    for (QWidget* arrow : {arrows.left, arrows.right}) {
        if (arrow) arrow->show();
    }
    // The focus stays on its side of the foot, so that one key can leaf through the pages. It moves before the arrow
    // that had it hides, which would pass it on to the next control first.
    if (std::ranges::count(leftArrows_, focused) > 0) arrows.left->setFocus();
    if (std::ranges::count(rightArrows_, focused) > 0) (arrows.right ? arrows.right : arrows.left)->setFocus();
    for (QWidget* arrow : leftArrows_) arrow->setVisible(arrow == arrows.left);
    for (QWidget* arrow : rightArrows_) arrow->setVisible(arrow == arrows.right);
}

}  // namespace tremio::decision
