#pragma once

#include "electre/DecisionElectra2.h"
#include "shell/ReportWindow.h"

namespace tremio::electre {

class DecisionElectra2_solucion : public ReportWindow {
public:
    static constexpr char kName[] = "DecisionElectra2_solucion";

    explicit DecisionElectra2_solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const DecisionElectra2& data_;
};

}  // namespace tremio::electre
