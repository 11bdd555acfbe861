#pragma once

#include <QScrollArea>
#include <array>

#include "mrp/GI_MRP.h"

namespace tremio::mrp {

/// The record of every item, as a grid of cells that scrolls under its headings.
class GI_MRP_Solucion1 : public Window {
public:
    static constexpr char kName[] = "GI_MRP_Solucion1";

    explicit GI_MRP_Solucion1(Navigator& navigator);

private:
    enum Row { Gross, Receipts, Available, Net, Releases, RowCount };

    /// An item's rows: each has a caption and a cell for each week.
    struct Block {
        std::array<Label*, RowCount> captions{};
        std::array<TextBoxes, RowCount> cells;
    };

    void Form_Activate() override;
    void Imprimir_Click();

    Label* makeHeading(const QString& name, const QString& text, Bgr color);
    TextBoxes makeCells(const QString& name, int count);
    QWidget* layOutHeadings();
    void makeBlock(int item, Grid& page);

    void showEmptyCells(int items, int weeks);
    /// Runs the plan and writes it into the cells.
    void Principal(const PlanProblem& problem);
    void writeRecord(int item, const Record& record);
    void fitColumns();

    const GI_MRP& data_;
    QWidget* const headings_ = new QWidget(this);
    QScrollArea* const scroller_ = new QScrollArea(this);
    QWidget* const Picture1 = new QWidget(scroller_->viewport());

    Label* const Articulo = makeHeading("Articulo", "Artículo", kLightOrange);
    Label* const Inventario = makeHeading("Inventario", "Stock", kLightRed);
    Label* const SS = makeHeading("SS", "S.S.", 0xF0E8D7);
    Label* const Tiempo = withTip(makeHeading("Tiempo", "T.S.", kLightGrey), "Tiempo de Suministro");
    Label* const Label1 = makeHeading("Label1", "Semanas", kLightOrange);
    const Labels Semana = controlArray("Semana", kMaxWeeks, [this](const QString& name, int week) {
        return makeHeading(name, QString::number(week + 1), week % 2 == 0 ? 0xF4DCCA : 0xF3DBD3);
    });

    const TextBoxes ArtS = makeCells("ArtS", kMaxItems);
    const TextBoxes Stock = makeCells("Stock", kMaxItems);
    const TextBoxes StockSeg = makeCells("StockSeg", kMaxItems);
    const TextBoxes TSS = makeCells("TSS", kMaxItems);
    std::array<Block, kMaxItems> blocks_;
};

}  // namespace tremio::mrp
