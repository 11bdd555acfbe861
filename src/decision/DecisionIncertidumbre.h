#pragma once

#include "decision/DecisionWindow.h"
#include "decision/model/UncertaintyReport.h"

namespace tremio::decision {

class DecisionIncertidumbre : public DecisionWindow {
public:
    static constexpr char kName[] = "DecisionIncertidumbre";

    explicit DecisionIncertidumbre(Navigator& navigator);

    /// Meaningful once the fields have passed their checks.
    UncertaintyProblem problem() const;
    UncertaintyTexts texts() const;

private:
    void nuevo_Click() override;
    void describeFile(FileFields& file) override;
    Checks countChecks() const override;
    Checks dataChecks() const override;

    TextBox* const Alfa = new TextBox(this, "Alfa");
};

}  // namespace tremio::decision
