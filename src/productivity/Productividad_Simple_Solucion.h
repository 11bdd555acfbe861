#pragma once

#include "productivity/Productividad_Simple.h"
#include "shell/ReportWindow.h"

namespace tremio::productivity {

class Productividad_Simple_Solucion : public ReportWindow {
public:
    static constexpr char kName[] = "Productividad_Simple_Solucion";

    explicit Productividad_Simple_Solucion(Navigator& navigator);

private:
    void Form_Activate() override;

    const Productividad_Simple& data_;
};

}  // namespace tremio::productivity
