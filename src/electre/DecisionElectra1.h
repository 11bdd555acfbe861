#pragma once

#include "electre/ElectreWindow.h"

namespace tremio::electre {

class DecisionElectra1 : public ElectreWindow {
public:
    static constexpr char kName[] = "DecisionElectra1";

    explicit DecisionElectra1(Navigator& navigator);

    ChoiceLimits limits() const;

private:
    void Resolver_Click() override;
    TextBox* focusAfterRedraw() const override { return escalaValoracion; }

    void checkLimits(Checks& checks) const;

    TextBox* const IndiceConcordancia = makeLimit("IndiceConcordancia");
    TextBox* const IndiceDiscordancia = makeLimit("IndiceDiscordancia");
};

}  // namespace tremio::electre
