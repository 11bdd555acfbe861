#pragma once

#include "games/model/MatrixGame.h"
#include "platform/CellTable.h"
#include "shell/DataWindow.h"

namespace tremio::games {

class Juegos_n : public DataWindow {
public:
    static constexpr char kName[] = "Juegos_n";

    explicit Juegos_n(Navigator& navigator);

    /// Meaningful once the counts and the cells have passed their checks.
    MatrixGame game() const;

private:
    static constexpr int kMaxDecisions = 8;

    void Form_Load() override;
    void nuevo_Click() override;
    void Resolver_Click() override;
    void describeFile(FileFields& file) override;
    void Rediseñar_Click();

    TextBox* playerHeading(const QString& name, Bgr color, int player);
    TextBoxes decisionHeadings(const QString& name, Bgr color, const TextBox* player);

    /// 0 unless the list's text is one of its entries.
    int rows() const { return NDecA->listedCount(); }
    int columns() const { return NDecB->listedCount(); }
    Checks cellChecks() const;

    TextBox* const Título = makeTitleBox("Título", {});
    CountList* const NDecA =
        withTip(new CountList(this, "NDecA", 1, kMaxDecisions), "Número de decisiones que puede tomar Jugador 1");
    CountList* const NDecB =
        withTip(new CountList(this, "NDecB", 1, kMaxDecisions), "Número de Decisiones que puede tomar Jugador 2");
    TextBox* const Text17 = playerHeading("Text17", kRed, 1);
    TextBox* const Text18 = playerHeading("Text18", kDarkOrange, 2);
    const TextBoxes A = decisionHeadings("A", kBlue, Text17);
    const TextBoxes B = decisionHeadings("B", kGreen, Text18);
    const CellTable payoffs_{this, "A", A, B};
};

}  // namespace tremio::games
