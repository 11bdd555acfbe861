#pragma once

#include "layout/Distribucion_CargaDistancia.h"
#include "shell/ReportWindow.h"

namespace tremio::layout {

class Distribucion_Cargadistancia_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Distribucion_Cargadistancia_Solucion";

    explicit Distribucion_Cargadistancia_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Distribucion_CargaDistancia& data_;
};

}  // namespace tremio::layout
