#pragma once

#include "productivity/Productividad_Global.h"
#include "shell/ReportWindow.h"

namespace tremio::productivity {

class Productividad_Global_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Productividad_Global_Solucion";

    explicit Productividad_Global_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Productividad_Global& data_;
};

}  // namespace tremio::productivity
