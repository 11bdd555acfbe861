#pragma once

#include "productivity/model/PartialProductivity.h"
#include "shell/DataWindow.h"

namespace tremio::productivity {

class Productividad_Simple : public DataWindow {
public:
    static constexpr char kName[] = "Productividad_Simple";

    explicit Productividad_Simple(Navigator& navigator);

    PartialProblem problem() const;

private:
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    TextBox* const Anio0 = new TextBox(this, "Anio0");
    TextBox* const Anio1 = new TextBox(this, "Anio1");
    TextBox* const Factores0 = new TextBox(this, "Factores0");
    TextBox* const Produccion0 = new TextBox(this, "Produccion0");
    TextBox* const Factores1 = new TextBox(this, "Factores1");
    TextBox* const Produccion1 = new TextBox(this, "Produccion1");
};

}  // namespace tremio::productivity
