#pragma once

#include "shell/DataWindow.h"
#include "shell/ReportWindow.h"

namespace tremio::selection {

/// The report of a choice between A and B. Its data window stays open beneath it, and the report follows its edits.
class ComparisonWindow : public ReportWindow {
protected:
    ComparisonWindow(Navigator& navigator, const QString& name, const Caption& heading, std::string paperHeading,
                     DataWindow& data);

    /// If one of these fails, its message takes the place of the body.
    virtual Checks solvability() const = 0;
    virtual void writeBody(Report& report, Medium medium) const = 0;

private:
    void Form_Activate() override;

    std::string paperHeading_;
    const DataWindow& dataWindow_;
};

}  // namespace tremio::selection
