#pragma once

#include <array>

#include "electre/model/ElectreReport.h"
#include "platform/CellTable.h"
#include "shell/DataWindow.h"

namespace tremio::electre {

/// What the two data windows share: the counts, the scale, and the table with a row for each alternative and then the
/// row of weights.
class ElectreWindow : public DataWindow {
public:
    /// Meaningful once the fields have passed their checks.
    DecisionTable table() const;
    TypedData typedData() const;

protected:
    static constexpr int kMaxAlternatives = 6;
    static constexpr int kMaxCriteria = 7;
    static constexpr int kRows = kMaxAlternatives + 1;

    /// Boxes side by side under one caption, the first with a tip.
    struct Limits {
        QString caption;
        TextBoxes boxes;
        QString tip{};
    };

    ElectreWindow(Navigator& navigator, const Frame& frame);

    /// Builds the body around the method's own limits, with an optional note under the table. The concordance is a
    /// fraction of one in both methods; the discordance's tip says in what it is measured.
    void layOut(const Limits& concordance, const Limits& discordance, Label* note = nullptr);
    TextBox* makeLimit(const QString& name);
    /// Row by row.
    TextBoxes allCells() const;

    virtual TextBox* focusAfterRedraw() const = 0;

    void checkScale(Checks& checks) const;
    /// The shown cells, the counts, and that the table is drawn for those counts.
    void checkTable(Checks& checks) const;
    void checkWeights(Checks& checks) const;

    TextBox* const Título = makeTitleBox("Título", "Problema 1");
    CountList* const NumCriterios =
        withTip(new CountList(this, "NumCriterios", 1, kMaxCriteria), "Número de Criterios");
    CountList* const NumAlternativas =
        withTip(new CountList(this, "NumAlternativas", 1, kMaxAlternatives), "Número de Alternativas");
    Button* const RediseñarTabla =
        new Button(this, "RediseñarTabla", "Rediseñar Tabla", [this] { RediseñarTabla_Click(); });
    TextBox* const escalaValoracion = withTip(makeLimit("escalaValoracion"), "Escala de valoración");

private:
    void Form_Load() override;
    void nuevo_Click() override;
    void describeFile(FileFields& file) override;
    void RediseñarTabla_Click();

    void showTable(int alternatives, int criteria);

    /// 0 unless the list holds a whole number within its range.
    int alternativeCount() const { return NumAlternativas->spelledCount(); }
    int criterionCount() const { return NumCriterios->spelledCount(); }
    bool tableMatchesCounts() const;
    void checkCells(Checks& checks) const;

    const Labels LblAlternativas;
    const Labels LblCriterios;
    const CellTable cells_;
    TextBoxes concordance_;
    TextBoxes discordance_;
};

}  // namespace tremio::electre
