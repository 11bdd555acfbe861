#pragma once

#include "location/TableLook.h"
#include "location/model/LocationReports.h"
#include "shell/DataWindow.h"

namespace tremio::location {

class Localizacion_CG : public DataWindow {
public:
    static constexpr char kName[] = "Localizacion_CG";

    explicit Localizacion_CG(Navigator& navigator);

    Checks checks() const;
    GravityProblem problem() const;
    std::vector<TypedLocation> typedLocations() const;

private:
    static constexpr int kRows = 10;

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Rediseñar_Click();
    Grid* makeTable();
    TextBoxes cellsOf(int row) const { return {localiz[row], Q[row], X[row], Y[row]}; }
    /// By the list's text, whatever rows are shown; 0 if it is no count.
    int locationCount() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    CountList* const NLoc = withTip(new CountList(this, "NLoc", 2, kRows), "Número de localizaciones");
    Button* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); });
    const TextBoxes localiz = withTips(cellArray(this, "localiz", kRows, kNameCellSize), "Nombre de la localización");
    const TextBoxes Q = withTips(cellArray(this, "Q", kRows, kNumberCellSize), "Introduzca cantidad");
    const TextBoxes X = withTips(cellArray(this, "X", kRows, kNumberCellSize), "Coordenada X");
    const TextBoxes Y = withTips(cellArray(this, "Y", kRows, kNumberCellSize), "Coordenada Y");
};

}  // namespace tremio::location
