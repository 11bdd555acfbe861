#pragma once

#include "games/SmallGameWindow.h"

namespace tremio::games {

class Juegos_2 : public SmallGameWindow {
public:
    static constexpr char kName[] = "Juegos_2";

    explicit Juegos_2(Navigator& navigator);

private:
    void EstPuras_Click() override;
    void EstMixtas_Click() override;
    void forgetResults() override;

    ReportArea* const SPuras = new ReportArea(this, "SPuras");
    Card* const EquilibriosPuras = resultFrame("EquilibriosPuras", EstPuras->text(), SPuras);
};

}  // namespace tremio::games
