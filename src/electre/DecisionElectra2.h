#pragma once

#include "electre/ElectreWindow.h"

namespace tremio::electre {

class DecisionElectra2 : public ElectreWindow {
public:
    static constexpr char kName[] = "DecisionElectra2";

    explicit DecisionElectra2(Navigator& navigator);

    RankingLimits limits() const;

private:
    void Resolver_Click() override;
    TextBox* focusAfterRedraw() const override { return allCells().front(); }

    void checkConcordance(Checks& checks) const;
    void checkDiscordance(Checks& checks) const;

    TextBox* const IndicadorConcordancia1 = makeLimit("IndicadorConcordancia1");
    TextBox* const IndicadorConcordancia2 = makeLimit("IndicadorConcordancia2");
    TextBox* const IndicadorConcordancia3 = makeLimit("IndicadorConcordancia3");
    TextBox* const IndicadorDiscordancia1 = makeLimit("IndicadorDiscordancia1");
    TextBox* const IndicadorDiscordancia2 = makeLimit("IndicadorDiscordancia2");
};

}  // namespace tremio::electre
