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

    const DecisionElectra1& data_;
};

}  // namespace tremio::electre
