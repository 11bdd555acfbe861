#pragma once

#include "location/TableLook.h"
#include "location/model/LocationReports.h"
#include "shell/DataWindow.h"

namespace tremio::location {

class Localizacion_PF : public DataWindow {
public:
    static constexpr char kName[] = "Localizacion_PF";

    explicit Localizacion_PF(Navigator& navigator);

    RatingProblem problem() const;
    std::vector<TypedFactor> typedFactors() const;

private:
    static constexpr int kFewest = 2;
    static constexpr int kMostFactors = 10;
    static constexpr int kMostLocations = 6;

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;

    void Rediseñar_Click();
    Grid* makeTable();
    TextBoxes scoresOf(int location) const;

    /// By the lists' texts, whatever the table shows; 0 if the text is no count.
    int factorCount() const { return NFactL->spelledCount(); }
    int locationCount() const { return NLoc->spelledCount(); }
    Checks countChecks() const;
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    CountList* const NFactL = new CountList(this, "NFactL", kFewest, kMostFactors);
    CountList* const NLoc = withTip(new CountList(this, "NLoc", kFewest, kMostLocations), "Número de localizaciones");
    Button* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); });
    const TextBoxes flocaliz = withTips(cellArray(this, "flocaliz", kMostFactors, kNameCellSize), "Nombre del factor");
    const TextBoxes Q1 = withTips(cellArray(this, "Q1", kMostFactors, kNumberCellSize), "Ponderación del factor");
    /// Each factor's scores, by location.
    const std::vector<TextBoxes> f = cellRows(this, "f", kMostFactors, kMostLocations, kNumberCellSize);
    const Labels L = headingArray(this, "L", kMostLocations, "L%1", kSubheadingColor, kNumberCellSize);
    Labels Puntuaciones;  ///< `Puntuaciones2` to `Puntuaciones6`: a band over that many locations.
};

}  // namespace tremio::location
