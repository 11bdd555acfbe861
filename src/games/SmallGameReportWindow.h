#pragma once

#include "games/SmallGameWindow.h"
#include "shell/ReportWindow.h"

namespace tremio::games {

class SmallGameReportWindow : public ReportWindow {
protected:
    SmallGameReportWindow(Navigator& navigator, const QString& name, const QString& heading,
                          const SmallGameWindow& data);

private:
    void Form_Activate() override;

    const SmallGameWindow& data_;
};

}  // namespace tremio::games
