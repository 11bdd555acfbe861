#pragma once

#include <array>

#include "mrp/GI_MRP.h"
#include "platform/FrozenPanes.h"

namespace tremio::mrp {

/// The record of every item, as a grid of cells that scrolls under its headings and beside its captions.
class GI_MRP_Solucion1 : public Window {
public:
    static constexpr char kName[] = "GI_MRP_Solucion1";

    explicit GI_MRP_Solucion1(Navigator& navigator);

private:
    enum Row { Gross, Receipts, Available, Net, Releases, RowCount };

    /// What an item's cells show.
    struct RecordTexts {
        std::string onHand;
        std::string safetyStock;
        std::string leadTime;
        std::array<std::array<std::string, kMaxWeeks>, RowCount> rows;
    };

    /// An item's rows: each has a caption and a cell for each week.
    struct Block {
        std::array<Label*, RowCount> captions{};
        std::array<GridCells, RowCount> cells;
    };

    void Form_Activate() override;
    void Imprimir_Click();

    QWidget* makePage(const QString& name);
    Label* makeHeading(QWidget* band, const QString& name, const QString& text, Bgr color);
    TextBoxes makeCells(QWidget* page, const QString& name, int count);
    GridCells makeWeekCells(const QString& name);
    void makeBlock(int item);
    void layOutBlocks();
    void nameCells();

    /// Shows the cells in use, and gives every cell its text.
    void showPlan(int items, int weeks, const std::array<RecordTexts, kMaxItems>& records);
    /// Runs the plan. A cell that it doesn't write stays empty.
    std::array<RecordTexts, kMaxItems> Principal(const PlanProblem& problem) const;
    void fitColumns();

    const GI_MRP& data_;
    /// The headings of the captions' columns, and of the weeks.
    QWidget* const corner_ = makePage({});
    QWidget* const headings_ = makePage({});
    /// The item letters, their row cells and the captions of their rows.
    QWidget* const columns_ = makePage({});
    /// The week cells.
    QWidget* const Picture1 = makePage("Picture1");

    Label* const Articulo = makeHeading(corner_, "Articulo", "Artículo", kLightOrange);
    Label* const Inventario = makeHeading(corner_, "Inventario", "Stock", kLightRed);
    Label* const SS = makeHeading(corner_, "SS", "S.S.", 0xF0E8D7);
    Label* const Tiempo = withTip(makeHeading(corner_, "Tiempo", "T.S.", kLightGrey), "Tiempo de Suministro");
    Label* const Label1 = makeHeading(corner_, "Label1", "Semanas", kLightOrange);
    const Labels Semana = controlArray("Semana", kMaxWeeks, [this](const QString& name, int week) {
        return makeHeading(headings_, name, QString::number(week + 1), week % 2 == 0 ? 0xF4DCCA : 0xF3DBD3);
    });

    const TextBoxes ArtS = makeCells(columns_, "ArtS", kMaxItems);
    const TextBoxes Stock = makeCells(columns_, "Stock", kMaxItems);
    const TextBoxes StockSeg = makeCells(columns_, "StockSeg", kMaxItems);
    const TextBoxes TSS = makeCells(columns_, "TSS", kMaxItems);
    std::array<Block, kMaxItems> blocks_;
    FrozenPanes* scroller_ = nullptr;
};

}  // namespace tremio::mrp
