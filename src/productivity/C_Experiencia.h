#pragma once

#include "productivity/model/ExperienceCurve.h"
#include "shell/DataWindow.h"

namespace tremio::productivity {

class C_Experiencia : public DataWindow {
public:
    static constexpr char kName[] = "C_Experiencia";

    explicit C_Experiencia(Navigator& navigator);

    /// The cost and the margin count even while their boxes are disabled.
    CurveProblem problem() const;

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Check1_Click();
    Checks rangeChecks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    TextBox* const L = withTip(new TextBox(this, "L"), "Tasa de Aprendizaje (%)");
    TextBox* const T1unid = withTip(new TextBox(this, "T1unid"), "Tiempo empleado en fabricar la primera unidad (h)");
    TextBox* const N = withTip(new TextBox(this, "N"),
                               "Número de unidades para calcular el tiempo empleado en fabricar cada una de ellas");
    TextBox* const NAcumulado =
        withTip(new TextBox(this, "NAcumulado"), "Unidades para las que desea calcular el tiempo total acumulado");
    CheckBox* const Check1 = new CheckBox(this, "Check1");
    Label* const Label10 = new Label(this, "Label10", "Coste Medio Mano de Obra (Euros/h)");
    TextBox* const CMdeO = withTip(new TextBox(this, "CMdeO"), "Coste Medio de Mano de Obra (Euros/h)");
    Label* const Label9 = new Label(this, "Label9", "Margen de Beneficio (%)");
    TextBox* const MgB = withTip(new TextBox(this, "MgB"), "Margen de Beneficio (%)");
};

}  // namespace tremio::productivity
