#pragma once

#include "selection/model/ComparisonReports.h"
#include "shell/DataWindow.h"

namespace tremio::selection {

class Selec_Pond : public DataWindow {
public:
    static constexpr char kName[] = "Selec_Pond";

    explicit Selec_Pond(Navigator& navigator);

    /// The few checks without which there is nothing to report. A text that is no number passes as its leading number.
    Checks solvability() const;
    FactorProblem problem() const;
    std::vector<TypedFactor> typedFactors() const;

private:
    static constexpr int kMostFactors = 10;
    /// Problem files hold a spare row.
    static constexpr int kRows = kMostFactors + 1;

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Rediseñar_Click();
    Grid* makeTable();
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    CountList* const NFact = withTip(new CountList(this, "NFact", 1, kMostFactors), "Número de Factores");
    Button* const Rediseñar = withTip(new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); }),
                                      "Ajusta la tabla al número de factores deseados");
    const TextBoxes factor = withTips(cellArray(this, "factor", kRows, kNameCellSize), "Nombre del Factor");
    const TextBoxes Ponderaciones =
        withTips(cellArray(this, "Ponderaciones", kRows, kNumberCellSize), "Introduce ponderación entre 0 y 1");
    const TextBoxes PuntuaA = withTips(cellArray(this, "PuntuaA", kRows, kNumberCellSize), "Introduce Puntuación");
    const TextBoxes PuntuaB = withTips(cellArray(this, "PuntuaB", kRows, kNumberCellSize), "Introduce Puntuación");
    const std::vector<TextBoxes> columns_ = {factor, Ponderaciones, PuntuaA, PuntuaB};
};

}  // namespace tremio::selection
