#pragma once

#include "shell/ReportWindow.h"

namespace tremio::inventory {

/// Shows what `write` makes of the texts and the policy of a `Data` window.
template <typename Data, auto write>
class OrderReportWindow : public ReportWindow {
protected:
    OrderReportWindow(Navigator& navigator, const char* name, const char* caption, const char* heading)
        : ReportWindow(
              navigator,
              {.name = name, .caption = caption, .heading = {"Label1", heading}, .back = {"volver", Data::kName}}),
          data_(navigator.window<Data>()) {}

private:
    void Form_Activate() override {
        const auto policy = data_.policy().value();
        showReport([&](Medium medium) { return write(data_.typed(), policy, medium); });
    }

    const Data& data_;
};

}  // namespace tremio::inventory
