#pragma once

#include "games/SmallGameWindow.h"

namespace tremio::games {

class Juegos_3 : public SmallGameWindow {
public:
    static constexpr char kName[] = "Juegos_3";

    explicit Juegos_3(Navigator& navigator);

private:
    void EstPuras_Click() override;
    void EstMixtas_Click() override;

    /// The block of one of J3's decisions, which is named under it.
    Grid* blockOfJ3(int decision, const BlockHeadings& names, const QString& playerName);
};

}  // namespace tremio::games
