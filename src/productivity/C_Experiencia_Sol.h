#pragma once

#include "productivity/C_Experiencia.h"
#include "shell/ChartWindow.h"

namespace tremio::productivity {

class C_Experiencia_Sol : public ChartWindow {
public:
    static constexpr char kName[] = "C_Experiencia_Sol";

    explicit C_Experiencia_Sol(Navigator& navigator);

private:
    void Form_Activate() override;

    const C_Experiencia& data_;
};

}  // namespace tremio::productivity
