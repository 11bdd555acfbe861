#pragma once

#include "location/Localizacion_PF.h"
#include "shell/ReportWindow.h"

namespace tremio::location {

class Localizacion_PF_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Localizacion_PF_Solucion";

    explicit Localizacion_PF_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Localizacion_PF& data_;
};

}  // namespace tremio::location
