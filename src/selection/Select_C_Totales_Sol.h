#pragma once

#include "selection/Select_C_Totales.h"
#include "shell/ChartWindow.h"

namespace tremio::selection {

/// The cheapest option for each range of volumes, and the chart of the total costs.
class Select_C_Totales_Sol : public ChartWindow {
public:
    static constexpr char kName[] = "Select_C_Totales_Sol";

    explicit Select_C_Totales_Sol(Navigator& navigator, const QString& name = kName,
                                  const QString& caption = "Solución");

private:
    void Form_Activate() override;

    const Select_C_Totales& data_;
};

/// The same window, for three options.
class Select_C_Totales_Sol1 : public Select_C_Totales_Sol {
public:
    static constexpr char kName[] = "Select_C_Totales_Sol1";

    explicit Select_C_Totales_Sol1(Navigator& navigator) : Select_C_Totales_Sol(navigator, kName, "Solución  ") {}
};

}  // namespace tremio::selection
