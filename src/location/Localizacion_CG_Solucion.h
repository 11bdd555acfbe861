#pragma once

#include "location/Localizacion_CG.h"
#include "shell/ReportWindow.h"

namespace tremio::location {

/// Its data window stays open beneath it, so the data are checked again whenever the report is written.
class Localizacion_CG_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Localizacion_CG_Solucion";

    explicit Localizacion_CG_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;
    void Imprimir_Click() override;

    Localizacion_CG& data_;
};

}  // namespace tremio::location
