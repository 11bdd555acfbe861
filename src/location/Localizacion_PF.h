#pragma once

#include "location/TableLook.h"
#include "location/model/LocationReports.h"
#include "platform/BoxArrays.h"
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
    int factorCount() const;
    int locationCount() const;
    Checks countChecks() const;
    Checks checks() const;

    TextBox* const Titulo1 = makeTitleBox("Titulo1", "Problema1");
    ComboBox* const NFactL =
        new ComboBox(this, "NFactL", ComboBox::Typing::Allowed, countEntries(kFewest, kMostFactors));
    ComboBox* const NLoc =
        withTip(new ComboBox(this, "NLoc", ComboBox::Typing::Allowed, countEntries(kFewest, kMostLocations)),
                "Número de localizaciones");
    Button* const Rediseñar = new Button(this, "Rediseñar", "Rediseñar tabla", [this] { Rediseñar_Click(); });
    const TextBoxes flocaliz = withTips(cellArray(this, "flocaliz", kMostFactors, kNameSize), "Nombre del factor");
    const TextBoxes Q1 = withTips(cellArray(this, "Q1", kMostFactors, kNumberSize), "Ponderación del factor");
    std::vector<TextBoxes> f;  ///< `f1` to `f10`: each factor's scores, by location.
    Labels L;
    Labels Puntuaciones;  ///< `Puntuaciones2` to `Puntuaciones6`: a band over that many locations.
};

}  // namespace tremio::location
