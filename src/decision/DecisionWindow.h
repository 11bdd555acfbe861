#pragma once

#include "decision/model/DecisionTable.h"
#include "platform/CellTable.h"
#include "shell/DataWindow.h"

namespace tremio::decision {

/// The data window of a decision table, drawn with the states down and the alternatives across.
class DecisionWindow : public DataWindow {
protected:
    static constexpr int kLargestCount = 7;

    /// An array of labels, each with the caption and its number.
    struct Headings {
        const char* name;
        const char* caption;
        Bgr color;
    };

    struct Design {
        const char* reportName;
        int firstStates;
        int extraColumns;  ///< After those of the alternatives.
        Headings states;
        Headings alternatives;
        std::optional<Bgr> countCaptionColor{};
    };

    DecisionWindow(Navigator& navigator, const Frame& frame, const Design& design);

    void Form_Load() override;
    void nuevo_Click() override;

    virtual Checks countChecks() const = 0;
    /// Runs once the counts have passed and their block is shown.
    virtual Checks dataChecks() const = 0;
    virtual void drawBlock();

    /// `extraFields` follow the counts, and `notes` stand under the table.
    void setUpBody(const Items& extraFields, const Items& notes);
    /// A column's part of the problem file, which opens with the heading of the row of the same number.
    void describeColumn(FileFields& file, int column) const;

    /// 0 unless the list holds a whole number from 1 to 7.
    int states() const { return NumEstados->spelledCount(); }
    int alternatives() const { return NumAlternativas->spelledCount(); }
    DecisionTable results() const;

    TextBox* const Título = makeTitleBox("Título", "Problema 1");
    CountList* const NumEstados = new CountList(this, "NumEstados", 1, kLargestCount);
    CountList* const NumAlternativas = new CountList(this, "NumAlternativas", 1, kLargestCount);
    const Labels stateHeadings;
    const Labels alternativeHeadings;
    const CellTable table;

private:
    void Resolver_Click() override;
    void RediseñarTabla_Click();

    Labels makeHeadings(const Headings& headings, int count);
    int columns() const { return alternatives() + design_.extraColumns; }

    Design design_;
};

}  // namespace tremio::decision
