#pragma once

#include "electre/DecisionElectra1.h"
#include "shell/ReportWindow.h"

namespace tremio::electre {

class DecisionElectra1_solucion : public ReportWindow {
public:
    static constexpr char kName[] = "DecisionElectra1_solucion";

    explicit DecisionElectra1_solucion(Navigator& navigator);

private:
    void Form_Activate() override;
    Report printout() const override { return printout_; }

    const DecisionElectra1& data_;
    Report printout_;
};

}  // namespace tremio::electre
