#pragma once

#include "queueing/TeoriaColas.h"
#include "shell/ReportWindow.h"

namespace tremio::queueing {

class TeoriaColas_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "TeoriaColas_Solucion";

    explicit TeoriaColas_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const TeoriaColas& data_;
};

}  // namespace tremio::queueing
