#include "mrp/GI_MRP_Solucion1.h"

#include <QPainter>
#include <QScrollBar>

#include "core/NumberText.h"
#include "platform/Printing.h"

namespace tremio::mrp {
namespace {

constexpr char kTitle[] = "MRP";

/// Four items and nine weeks fit the window as it first opens.
constexpr int kRowHeight = 22;
constexpr int kGap = 1;
constexpr int kBlockGap = 12;
constexpr int kItemWidth = 48;
constexpr int kCaptionWidth = 142;
constexpr int kWeekWidth = 76;
constexpr int kWidestCell = 180;

struct RowNames {
    const char* cells;  ///< The item's letter follows.
    const char* label;
    const char* caption;
};

constexpr std::array<RowNames, 5> kRowNames = {{
    {"NB", "NecesidadesBrutas", "Necesidades Brutas"},
    {"RP", "RProgramadas", "R. Programadas"},
    {"ID", "InventarioDisp", "Inventario Disp."},
    {"NN", "NecesidadesN", "Necesidades Netas"},
    {"LP", "LanzamientoP", "Lanzamiento Pedido"},
}};

/// Gives a heading and its cells one width, at which no number is cut off.
void fitColumn(Label* heading, const TextBoxes& cells, int narrowest) {
    constexpr int kPadding = 10;
    int width = std::max(narrowest, heading->minimumSizeHint().width());
    for (const TextBox* cell : cells) {
        width = std::max(width, std::min(cell->fontMetrics().horizontalAdvance(cell->text()) + kPadding, kWidestCell));
    }
    heading->setFixedWidth(width);
    for (TextBox* cell : cells) cell->setFixedWidth(width);
}

/// A label or a cell as it is printed.
struct Box {
    QRect area;
    QString text;
    bool bold;
    Qt::Alignment alignment;
    QColor fill;
};

/// What `panel` shows, with its top at `top`.
void collectBoxes(const QWidget& panel, int top, const QColor& fill, std::vector<Box>& boxes) {
    const auto collect = [&](const auto& controls) {
        for (const auto* control : controls) {
            if (!isShown(control)) continue;
            boxes.push_back({control->geometry().translated(0, top), control->text(), control->font().bold(),
                             control->alignment(), fill});
        }
    };
    collect(panel.findChildren<QLabel*>());
    collect(panel.findChildren<QLineEdit*>());
}

void drawBox(QPainter& painter, const Box& box) {
    QFont font = theme::reportFont(theme::kTextSize - 1);
    font.setBold(box.bold);
    painter.setFont(font);
    painter.setPen(QPen(Qt::darkGray, .5));
    painter.setBrush(box.fill);
    painter.drawRect(box.area.adjusted(0, 0, kGap, kGap));
    painter.setPen(Qt::black);
    const int indent = box.alignment.testFlag(Qt::AlignLeft) ? 6 : 0;
    painter.drawText(box.area.adjusted(indent, 0, kGap, kGap), static_cast<int>(box.alignment), box.text);
}

/// The title and the boxes under it, centred at the top of the sheet and as much smaller as they need to fit it.
void drawSheet(Paper& paper, const std::vector<Box>& boxes) {
    constexpr double kPointsPerPixel = .75;
    constexpr int kTitleHeight = 56;
    QRect bounds;
    for (const Box& box : boxes) bounds |= box.area;
    bounds.adjust(-2 * kGap, -kTitleHeight, 2 * kGap, 2 * kGap);
    const double scale =
        std::min({kPointsPerPixel, paper.size().width() / bounds.width(), paper.size().height() / bounds.height()});

    QPainter& painter = paper.painter();
    painter.translate((paper.size().width() - bounds.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    painter.translate(-bounds.topLeft());
    painter.setFont(theme::font(24, QFont::Bold));
    painter.drawText(QRect(bounds.topLeft(), QSize(bounds.width(), kTitleHeight)), Qt::AlignCenter, kTitle);
    for (const Box& box : boxes) drawBox(painter, box);
}

}  // namespace

GI_MRP_Solucion1::GI_MRP_Solucion1(Navigator& navigator)
    : Window(navigator, {.name = kName, .caption = "Solución", .heading = {"Label2", kTitle}}),
      data_(navigator.window<GI_MRP>()) {
    auto* page = new Grid(kGap);
    page->setSizeConstraint(QLayout::SetFixedSize);
    Picture1->setObjectName("Picture1");
    Picture1->setLayout(page);
    for (int item = 0; item < kMaxItems; ++item) makeBlock(item, *page);

    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->verticalScrollBar()->setObjectName("VScroll1");
    scroller_->setWidget(Picture1);
    for (QWidget* panel : {Picture1, scroller_->viewport()}) panel->setAutoFillBackground(false);

    setBody({grow(card(column({layOutHeadings(), grow(scroller_)}, kCellSpacing)))});
    addMainAction("Imprimir", "print", [this] { Imprimir_Click(); });
    setKeyboardOrder({scroller_});
}

Label* GI_MRP_Solucion1::makeHeading(const QString& name, const QString& text, Bgr color) {
    return (new Label(headings_, name, text))->asHeading(color, {0, kRowHeight});
}

TextBoxes GI_MRP_Solucion1::makeCells(const QString& name, int count) {
    return cellArray(Picture1, name, count, {kWeekWidth, kRowHeight});
}

/// The headings stay in sight above the cells, and follow them only sideways.
QWidget* GI_MRP_Solucion1::layOutHeadings() {
    Items headings = {Articulo, Inventario, SS, Tiempo, Label1};
    headings.insert(headings.end(), Semana.begin(), Semana.end());
    headings_->setLayout(row(headings, kGap));
    headings_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    Label1->setFixedWidth(kCaptionWidth);

    auto* view = new QWidget(this);
    view->setFixedHeight(headings_->sizeHint().height());
    headings_->setParent(view);
    connect(scroller_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int scrolled) { headings_->move(-scrolled, 0); });
    return view;
}

void GI_MRP_Solucion1::makeBlock(int item, Grid& page) {
    const int top = item * RowCount;
    ArtS[item]->asHeading(*Articulo->backColor(), {kItemWidth, kRowHeight})->setText(letterOf(item));
    int column = 0;
    for (TextBox* cell : {ArtS[item], Stock[item], StockSeg[item], TSS[item]}) {
        page.place(cell, top + Available, column++);
    }

    Block& block = blocks_[item];
    for (int row = 0; row < RowCount; ++row) {
        const RowNames& names = kRowNames[row];
        Label* const caption = new Label(Picture1, elementName(names.label, item), names.caption);
        caption->asHeading(kWhite, {kCaptionWidth, kRowHeight})->setFixedSize(kCaptionWidth, kRowHeight);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        block.captions[row] = caption;
        block.cells[row] = makeCells(names.cells + letterOf(item), kMaxWeeks);
        page.place(aligned(caption, Qt::AlignBottom), top + row, column);
        for (int week = 0; week < kMaxWeeks; ++week) {
            page.place(aligned(block.cells[row][week], Qt::AlignBottom), top + row, column + 1 + week);
        }
    }
}

void GI_MRP_Solucion1::Form_Activate() {
    const PlanProblem problem = data_.problem();
    Picture1->hide();  // A visible page would be laid out again for each cell that appears.
    showEmptyCells(static_cast<int>(problem.items.size()), static_cast<int>(problem.schedule.size()));
    Principal(problem);
    fitColumns();
    Picture1->show();
    for (QScrollBar* bar : {scroller_->horizontalScrollBar(), scroller_->verticalScrollBar()}) bar->setValue(0);
    scroller_->setFocus();
}

void GI_MRP_Solucion1::showEmptyCells(int items, int weeks) {
    showFirst(Semana, weeks);
    for (const TextBoxes& cells : {ArtS, Stock, StockSeg, TSS}) showFirst(cells, items);
    for (const TextBoxes& cells : {Stock, StockSeg, TSS}) clearAll(cells);
    auto& page = dynamic_cast<Grid&>(*Picture1->layout());
    for (int item = 0; item < kMaxItems; ++item) {
        const bool inUse = item < items;
        page.setRowMinimumHeight(item * RowCount, inUse && item > 0 ? kRowHeight + kBlockGap : 0);
        for (Label* caption : blocks_[item].captions) caption->setVisible(inUse);
        for (const TextBoxes& cells : blocks_[item].cells) {
            clearAll(cells);
            showFirst(cells, inUse ? weeks : 0);
        }
    }
}

void GI_MRP_Solucion1::Principal(const PlanProblem& problem) {
    const Plan plan = explode(problem).value();
    for (int item = 0; item < std::ssize(plan); ++item) writeRecord(item, plan[item]);
}

void GI_MRP_Solucion1::writeRecord(int item, const Record& record) {
    const TypedItem typed = data_.typedItem(item);
    const std::vector<std::string> schedule = data_.typedSchedule();
    Stock[item]->setValue(typed.onHand);
    StockSeg[item]->setValue(typed.safetyStock);
    TSS[item]->setValue(typed.leadTime);
    const auto& cells = blocks_[item].cells;
    for (std::size_t index = 0; index < record.size(); ++index) {
        const Week& week = record[index];
        cells[Gross][index]->setValue(item == 0 ? schedule[index] : cellText(week.gross));
        cells[Receipts][index]->setValue(typed.receipts[index].empty() ? "0" : typed.receipts[index]);
        cells[Available][index]->setValue(cellText(week.available));
        cells[Net][index]->setValue(cellText(week.net));
        cells[Releases][index]->setValue(week.releasesOneLot ? typed.lotSize : cellText(week.release));
    }
}

void GI_MRP_Solucion1::fitColumns() {
    fitColumn(Articulo, ArtS, kItemWidth);
    fitColumn(Inventario, Stock, kItemWidth);
    fitColumn(SS, StockSeg, kItemWidth);
    fitColumn(Tiempo, TSS, kItemWidth);
    for (int week = 0; week < kMaxWeeks; ++week) {
        TextBoxes column;
        for (const Block& block : blocks_) {
            for (const TextBoxes& cells : block.cells) column.push_back(cells[week]);
        }
        fitColumn(Semana[week], column, kWeekWidth);
    }
}

void GI_MRP_Solucion1::Imprimir_Click() {
    std::vector<Box> boxes;
    collectBoxes(*headings_, 0, toColor(kLightGrey), boxes);
    collectBoxes(*Picture1, headings_->height() + kBlockGap, Qt::white, boxes);
    print(this, PrinterChoice::DefaultIfAny, [&](Paper& paper) { drawSheet(paper, boxes); });
}

}  // namespace tremio::mrp
