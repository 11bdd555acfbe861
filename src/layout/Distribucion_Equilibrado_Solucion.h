#pragma once

#include "layout/Distribucion_Equlibrado.h"
#include "shell/ReportWindow.h"

namespace tremio::layout {

class Distribucion_Equilibrado_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Distribucion_Equilibrado_Solucion";

    explicit Distribucion_Equilibrado_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Distribucion_Equlibrado& data_;
};

}  // namespace tremio::layout
