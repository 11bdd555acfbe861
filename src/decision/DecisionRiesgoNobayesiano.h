#pragma once

#include "decision/DecisionWindow.h"
#include "decision/model/Risk.h"

namespace tremio::decision {

/// The probabilities of the states stand in the column after the last alternative, and so move with that count.
class DecisionRiesgoNobayesiano : public DecisionWindow {
public:
    static constexpr char kName[] = "DecisionRiesgoNobayesiano";

    explicit DecisionRiesgoNobayesiano(Navigator& navigator);

    /// Meaningful once the fields have passed their checks.
    RiskProblem problem() const;

private:
    void Form_Load() override;
    void describeFile(FileFields& file) override;
    Checks countChecks() const override;
    Checks dataChecks() const override;
    void drawBlock() override;

    TextBox* probabilityCell(int state) const { return table.cell(state, alternatives()); }
};

}  // namespace tremio::decision
