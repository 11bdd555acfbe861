#include "quality/Chapter.h"

#include "quality/ControlCal_AtribP.h"
#include "quality/ControlCal_NDef.h"
#include "quality/ControlCal_V.h"
#include "quality/ControlCal_V_Sol.h"

namespace tremio::quality {

void registerWindows(Navigator& navigator) {
    navigator.add<ControlCal_V, ControlCal_AtribP, ControlCal_NDef, ControlCal_V_Sol>();
    using enum ChartKind;
    for (const ChartKind kind : {Deviation, Range, Proportion, Defectives, Defects, DefectsPerUnit}) {
        navigator.add(chartWindowName(kind),
                      [&navigator, kind] { return std::make_unique<ControlChartWindow>(navigator, kind); });
    }
}

}  // namespace tremio::quality
