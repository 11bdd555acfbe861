#include "mrp/GI_MRP_Solucion1.h"

#include <QHash>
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

/// The widths of the cells' texts, each measured once: most of them are "0".
class TextWidths {
public:
    explicit TextWidths(const QFontMetrics& metrics) : metrics_(metrics) {}

    int of(const QString& text) {
        auto found = widths_.find(text);
        if (found == widths_.end()) found = widths_.insert(text, metrics_.horizontalAdvance(text));
        return *found;
    }

private:
    QFontMetrics metrics_;
    QHash<QString, int> widths_;
};

/// Gives a heading and its cells one width, at which no number is cut off.
template <typename Cell>
void fitColumn(Label* heading, const std::vector<Cell*>& cells, int narrowest, TextWidths& widths) {
    constexpr int kPadding = 10;
    int width = std::max(narrowest, heading->minimumSizeHint().width());
    for (const Cell* cell : cells) width = std::max(width, std::min(widths.of(cell->text()) + kPadding, kWidestCell));
    heading->setFixedWidth(width);
    for (Cell* cell : cells) cell->setFixedWidth(width);
}

/// A label or a cell as it is printed, in pixels from the corner of its pane.
struct Box {
    QRect area;
    QString text;
    bool bold;
    Qt::Alignment alignment;
    QColor fill;
};

/// What `pane` shows: its labels and cells, but not the box that a cell makes when it is edited.
std::vector<Box> boxesOf(const QWidget& pane, const QColor& fill) {
    std::vector<Box> boxes;
    const auto add = [&](const auto* control) {
        if (!isShown(control)) return;
        boxes.push_back({control->geometry(), control->text(), control->font().bold(), control->alignment(), fill});
    };
    for (const QObject* child : pane.children()) {
        if (const auto* label = dynamic_cast<const QLabel*>(child)) {
            add(label);
        } else if (const auto* box = dynamic_cast<const QLineEdit*>(child)) {
            add(box);
        } else if (const auto* cell = dynamic_cast<const GridCell*>(child)) {
            add(cell);
        }
    }
    return boxes;
}

/// The record as paper has it: the week cells under their headings and beside the items' columns, which every
/// sheet repeats where the record takes more than one.
struct PrintedRecord {
    std::vector<Box> corner;
    std::vector<Box> headings;
    std::vector<Box> columns;
    std::vector<Box> cells;
    /// Where the weeks begin, right of the items' columns.
    int weeksLeft = 0;
};

/// The extents of the runs of boxes along one axis that lie within `gap` of each other: the weeks across, or the
/// items' blocks down.
template <typename Extent>
std::vector<std::pair<int, int>> runsOf(const std::vector<Box>& boxes, Extent extent, int gap) {
    std::vector<std::pair<int, int>> spans;
    for (const Box& box : boxes) spans.push_back(extent(box.area));
    std::ranges::sort(spans);
    std::vector<std::pair<int, int>> runs;
    for (const auto& [first, last] : spans) {
        if (runs.empty() || first > runs.back().second + gap) {
            runs.push_back({first, last});
        } else {
            runs.back().second = std::max(runs.back().second, last);
        }
    }
    return runs;
}

/// Consecutive runs grouped, as evenly as they go, into the fewest groups that each span at most `room`; a run wider
/// than that stands alone.
std::vector<std::pair<int, int>> groupsWithin(const std::vector<std::pair<int, int>>& runs, double room) {
    const auto grouped = [&](std::size_t most) {
        std::vector<std::pair<int, int>> groups;
        std::size_t taken = 0;
        for (const auto& [first, last] : runs) {
            if (groups.empty() || taken == most || last - groups.back().first > room) {
                groups.push_back({first, last});
                taken = 0;
            }
            groups.back().second = last;
            ++taken;
        }
        return groups;
    };
    const std::size_t fewest = grouped(runs.size()).size();
    const std::vector<std::pair<int, int>> even = grouped((runs.size() + fewest - 1) / fewest);
    return even.size() == fewest ? even : grouped(runs.size());
}

void drawBox(QPainter& painter, const Box& box, QPoint shift) {
    QFont font = theme::reportFont(theme::kTextSize - 1);
    font.setBold(box.bold);
    painter.setFont(font);
    painter.setPen(QPen(Qt::darkGray, .5));
    painter.setBrush(box.fill);
    const QRect area = box.area.translated(shift);
    painter.drawRect(area.adjusted(0, 0, kGap, kGap));
    painter.setPen(Qt::black);
    // A text too long for its box starts where a box on the screen starts it, and is cut at the box's right edge.
    constexpr int kCaptionIndent = 6;
    constexpr int kBoxIndent = 3;
    const int width = painter.fontMetrics().horizontalAdvance(box.text);
    const Qt::Alignment alignment = alignmentFor(box.alignment, width, area.width() - 2 * kBoxIndent);
    const bool fromLeft = alignment.testFlag(Qt::AlignLeft);
    const int indent = !fromLeft ? 0 : box.alignment.testFlag(Qt::AlignLeft) ? kCaptionIndent : kBoxIndent;
    painter.save();
    painter.setClipRect(area);
    painter.drawText(area.adjusted(indent, 0, kGap, kGap), static_cast<int>(alignment), box.text);
    painter.restore();
}

/// The title over the record, at 12 points or as much smaller, down to 10, as its width needs. What still doesn't fit
/// goes on further sheets: the weeks across, the items' blocks down, never an item's block split.
void drawRecord(Paper& paper, const PrintedRecord& record) {
    constexpr int kTitleHeight = 56;
    constexpr double kTextPixels = theme::kTextSize - 1;
    int headingsBottom = 0;
    for (const Box& box : record.corner) headingsBottom = std::max(headingsBottom, box.area.bottom() + 1);
    const int blocksTop = headingsBottom + kBlockGap;
    // Each week on its own; the rows of a block lie a gap apart, the blocks further.
    const auto weeks = runsOf(
        record.headings,
        [](const QRect& area) {
            return std::pair{area.left(), area.right()};
        },
        0);
    const auto blocks = runsOf(
        record.columns,
        [](const QRect& area) {
            return std::pair{area.top(), area.bottom()};
        },
        kBlockGap / 2);
    if (weeks.empty() || blocks.empty()) return;

    const double wholeWidth = record.weeksLeft + weeks.back().second + 2 * kGap;
    const double scale = std::clamp(paper.size().width() / wholeWidth, 10 / kTextPixels, 12 / kTextPixels);
    const QSizeF room = paper.size() / scale;
    const auto bands = groupsWithin(weeks, room.width() - record.weeksLeft - 2 * kGap);
    const auto rows = groupsWithin(blocks, room.height() - kTitleHeight - blocksTop - 2 * kGap);

    QPainter& painter = paper.painter();
    bool first = true;
    for (const auto& [left, right] : bands) {
        for (const auto& [top, bottom] : rows) {
            if (!first) paper.newPage();
            const double width = record.weeksLeft + right - left;
            painter.save();
            painter.scale(scale, scale);
            painter.translate((room.width() - width) / 2, 0);
            if (first) {
                painter.setFont(theme::font(24, QFont::Bold));
                painter.drawText(QRectF(0, 0, width, kTitleHeight), Qt::AlignCenter, kTitle);
            }
            painter.translate(0, kTitleHeight);
            first = false;
            const QPoint week(record.weeksLeft - left, 0);
            const QPoint block(0, blocksTop - top);
            const auto inBand = [&](const Box& box) { return box.area.left() >= left && box.area.right() <= right; };
            const auto inRow = [&](const Box& box) { return box.area.top() >= top && box.area.bottom() <= bottom; };
            for (const Box& box : record.corner) drawBox(painter, box, {});
            for (const Box& box : record.headings) {
                if (inBand(box)) drawBox(painter, box, week);
            }
            for (const Box& box : record.columns) {
                if (inRow(box)) drawBox(painter, box, block);
            }
            for (const Box& box : record.cells) {
                if (inBand(box) && inRow(box)) drawBox(painter, box, week + block);
            }
            painter.restore();
        }
    }
}

Grid* fixedGrid(QWidget* page) {
    auto* grid = new Grid(kGap);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    page->setLayout(grid);
    return grid;
}

}  // namespace

GI_MRP_Solucion1::GI_MRP_Solucion1(Navigator& navigator)
    : Window(navigator, {.name = kName, .caption = "Solución", .heading = {"Label2", kTitle}}),
      data_(navigator.window<GI_MRP>()) {
    for (int item = 0; item < kMaxItems; ++item) makeBlock(item);
    // Before the pages have their layouts, which it would measure.
    scroller_ = new FrozenPanes(Picture1, headings_, columns_, corner_, {kGap, kCellSpacing});
    layOutBlocks();
    scroller_->verticalScrollBar()->setObjectName("VScroll1");
    setBody({grow(card(scroller_))});
    addMainAction("Imprimir", "print", [this] { Imprimir_Click(); });
    nameCells();
    // Item by item, as the rows read.
    std::vector<Stops> order;
    for (int item = 0; item < kMaxItems; ++item) {
        order.insert(order.end(), {Stock[item], StockSeg[item], TSS[item]});
        order.insert(order.end(), blocks_[item].cells.begin(), blocks_[item].cells.end());
    }
    setKeyboardOrder(order);
    // Where the record starts: the first item's needs in the first week.
    opensOn(blocks_[0].cells[Gross][0]);
}

QWidget* GI_MRP_Solucion1::makePage(const QString& name) {
    auto* page = new QWidget(this);
    page->setObjectName(name);
    // The cells' own font, which they then need not be given one by one.
    page->setFont(theme::font(theme::kTextSize - 1));
    return page;
}

Label* GI_MRP_Solucion1::makeHeading(QWidget* band, const QString& name, const QString& text, Bgr color) {
    return (new Label(band, name, text))->asHeading(color, {0, kRowHeight});
}

TextBoxes GI_MRP_Solucion1::makeCells(QWidget* page, const QString& name, int count) {
    return cellArray(page, name, count, {kWeekWidth, kRowHeight});
}

GridCells GI_MRP_Solucion1::makeWeekCells(const QString& name) {
    return gridCellArray(Picture1, name, kMaxWeeks, {kWeekWidth, kRowHeight});
}

void GI_MRP_Solucion1::makeBlock(int item) {
    ArtS[item]->asHeading(*Articulo->backColor(), {kItemWidth, kRowHeight})->setText(letterOf(item));
    Block& block = blocks_[item];
    for (int row = 0; row < RowCount; ++row) {
        const RowNames& names = kRowNames[row];
        Label* const caption = new Label(columns_, elementName(names.label, item), names.caption);
        caption->asHeading(kWhite, {kCaptionWidth, kRowHeight})->setFixedSize(kCaptionWidth, kRowHeight);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        block.captions[row] = caption;
        block.cells[row] = makeWeekCells(names.cells + letterOf(item));
    }
}

/// The captions' columns and the weeks' share their rows, and each heading stands over its column.
void GI_MRP_Solucion1::layOutBlocks() {
    corner_->setLayout(row({Articulo, Inventario, SS, Tiempo, Label1}, kGap));
    headings_->setLayout(row({Semana.begin(), Semana.end()}, kGap));
    for (QWidget* band : {corner_, headings_}) band->layout()->setSizeConstraint(QLayout::SetFixedSize);
    Label1->setFixedWidth(kCaptionWidth);

    Grid* const columns = fixedGrid(columns_);
    Grid* const page = fixedGrid(Picture1);
    for (int item = 0; item < kMaxItems; ++item) {
        const int top = item * RowCount;
        int column = 0;
        for (TextBox* cell : {ArtS[item], Stock[item], StockSeg[item], TSS[item]}) {
            columns->place(cell, top + Available, column++);
        }
        for (int row = 0; row < RowCount; ++row) {
            columns->place(aligned(blocks_[item].captions[row], Qt::AlignBottom), top + row, column);
            for (int week = 0; week < kMaxWeeks; ++week) {
                page->place(aligned(blocks_[item].cells[row][week], Qt::AlignBottom), top + row, week);
            }
        }
    }
}

/// Each by its item, the heading of its column and, in the weeks, its row and week: "A, Stock", "X, Necesidades
/// Brutas, semana 1". The item's letter is named by its column.
void GI_MRP_Solucion1::nameCells() {
    for (int item = 0; item < kMaxItems; ++item) {
        nameBy(ArtS[item], {{Articulo}, {ArtS[item]}});
        nameBy(Stock[item], {{ArtS[item]}, {Inventario}});
        nameBy(StockSeg[item], {{ArtS[item]}, {SS}});
        nameBy(TSS[item], {{ArtS[item]}, {Tiempo}});
        for (int row = 0; row < RowCount; ++row) {
            for (int week = 0; week < kMaxWeeks; ++week) {
                nameBy(blocks_[item].cells[row][week],
                       {{ArtS[item]}, {blocks_[item].captions[row]}, {Semana[week], "semana "}});
            }
        }
    }
}

void GI_MRP_Solucion1::Form_Activate() {
    const PlanProblem problem = data_.problem();
    const auto records = Principal(problem);
    // A visible page would be laid out again for each cell that appears.
    for (QWidget* page : {columns_, Picture1}) page->hide();
    showPlan(static_cast<int>(problem.items.size()), static_cast<int>(problem.schedule.size()), records);
    fitColumns();
    for (QWidget* page : {columns_, Picture1}) page->show();
    for (QScrollBar* bar : {scroller_->horizontalScrollBar(), scroller_->verticalScrollBar()}) bar->setValue(0);
}

void GI_MRP_Solucion1::showPlan(int items, int weeks, const std::array<RecordTexts, kMaxItems>& records) {
    showFirst(Semana, weeks);
    for (const TextBoxes& cells : {ArtS, Stock, StockSeg, TSS}) showFirst(cells, items);
    for (QWidget* page : {columns_, Picture1}) {
        auto& rows = dynamic_cast<Grid&>(*page->layout());
        for (int item = 0; item < kMaxItems; ++item) {
            rows.setRowMinimumHeight(item * RowCount, item < items && item > 0 ? kRowHeight + kBlockGap : 0);
        }
    }
    for (int item = 0; item < kMaxItems; ++item) {
        const RecordTexts& record = records[item];
        Stock[item]->setValue(record.onHand);
        StockSeg[item]->setValue(record.safetyStock);
        TSS[item]->setValue(record.leadTime);
        const bool inUse = item < items;
        for (int row = 0; row < RowCount; ++row) {
            blocks_[item].captions[row]->setVisible(inUse);
            const GridCells& cells = blocks_[item].cells[row];
            for (int week = 0; week < kMaxWeeks; ++week) cells[week]->setValue(record.rows[row][week]);
            showFirst(cells, inUse ? weeks : 0);
        }
    }
}

std::array<GI_MRP_Solucion1::RecordTexts, kMaxItems> GI_MRP_Solucion1::Principal(const PlanProblem& problem) const {
    std::array<RecordTexts, kMaxItems> records;
    const Plan plan = explode(problem).value();
    const std::vector<std::string> schedule = data_.typedSchedule();
    for (int item = 0; item < std::ssize(plan); ++item) {
        const TypedItem typed = data_.typedItem(item);
        RecordTexts& record = records[item];
        record.onHand = typed.onHand;
        record.safetyStock = typed.safetyStock;
        record.leadTime = typed.leadTime;
        for (std::size_t index = 0; index < plan[item].size(); ++index) {
            const Week& week = plan[item][index];
            record.rows[Gross][index] = item == 0 ? schedule[index] : cellText(week.gross);
            record.rows[Receipts][index] = typed.receipts[index].empty() ? "0" : typed.receipts[index];
            record.rows[Available][index] = cellText(week.available);
            record.rows[Net][index] = cellText(week.net);
            record.rows[Releases][index] = week.releasesOneLot ? typed.lotSize : cellText(week.release);
        }
    }
    return records;
}

void GI_MRP_Solucion1::fitColumns() {
    TextWidths widths(Picture1->fontMetrics());
    fitColumn(Articulo, ArtS, kItemWidth, widths);
    fitColumn(Inventario, Stock, kItemWidth, widths);
    fitColumn(SS, StockSeg, kItemWidth, widths);
    fitColumn(Tiempo, TSS, kItemWidth, widths);
    for (int week = 0; week < kMaxWeeks; ++week) {
        GridCells column;
        for (const Block& block : blocks_) {
            for (const GridCells& cells : block.cells) column.push_back(cells[week]);
        }
        fitColumn(Semana[week], column, kWeekWidth, widths);
    }
}

void GI_MRP_Solucion1::Imprimir_Click() {
    const QColor headings = toColor(kLightGrey);
    const PrintedRecord record{.corner = boxesOf(*corner_, headings),
                               .headings = boxesOf(*headings_, headings),
                               .columns = boxesOf(*columns_, Qt::white),
                               .cells = boxesOf(*Picture1, Qt::white),
                               .weeksLeft = scroller_->pageOrigin().x()};
    print(this, PrinterChoice::DefaultIfAny, [&](Paper& paper) { drawRecord(paper, record); });
}

}  // namespace tremio::mrp
