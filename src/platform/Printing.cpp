#include "platform/Printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

#include "core/Messages.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Theme.h"

namespace tremio {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kFontPoints = 12;
constexpr double kLeastFontPoints = 10;
constexpr double kMarginMillimetres = 10;

/// Text is measured at this size, where rounding is negligible, and scaled down to its size on paper.
constexpr int kEm = 200;
constexpr double kZone = kPrintZoneEms * kEm;

/// Where a jump from a text that ends at `right` lands.
double nextZone(double right) {
    // On screen Qt rounds a position to 1/64 of a zone, so a text that all but fills one jumps past the next.
    constexpr double kZoneRounding = 1.0 / 128;
    return (std::floor(right / kZone + kZoneRounding) + 1) * kZone;
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == ' ') ++first;
    return text.sliced(first);
}

bool isRule(const QString& text) {
    const QString rule = text.trimmed();
    return !rule.isEmpty() && rule.count('_') == rule.size();
}

/// Column zones by table, for the tables that paper narrows.
using NarrowedTables = std::map<const std::vector<int>*, std::vector<int>>;

/// Sets the lines of a report in units of `kEm`.
class Setter {
public:
    explicit Setter(const QFontMetricsF& metrics) : metrics_(metrics) {}

    /// Where the last piece of a line ends, if the line is a row of columns: two pieces or more.
    double columnsWidth(const Report::Line& line) const {
        int pieces = 0;
        double right = 0;
        double left = 0;
        for (const QString& text : segmentsOf(line)) {
            if (!text.trimmed().isEmpty()) {
                ++pieces;
                if (!isRule(text)) right = left + widthOf(text);
            }
            left = nextZone(left + advance(text));
        }
        return pieces > 1 ? right : 0;
    }

    /// Where a table's row ends if its columns take these zones.
    double rowWidth(const Report::TableRow& row, const std::vector<int>& zones) const {
        const auto last = std::ssize(row.cells) - 1;
        return (row.indent + std::accumulate(zones.begin(), zones.begin() + last, 0)) * kZone +
               widthOf(toQt(row.cells.back()));
    }

    /// Adds the line to `rows`, on as many as it needs within `width`.
    void set(const Report::Line& line, double width, const NarrowedTables& narrowed, std::vector<Typeset::Row>& rows) {
        width_ = width;
        rows_ = &rows;
        rows.push_back({.pieces = {}, .startsPage = line.startsPage});
        if (line.row) {
            if (const auto found = narrowed.find(line.row->zones.get()); found != narrowed.end()) {
                setRow(*line.row, found->second);
                return;
            }
        }
        double left = 0;
        std::optional<double> start;  // Where the line's text began.
        for (QString text : segmentsOf(line)) {
            if (!text.trimmed().isEmpty()) {
                // A text that starts beyond the middle of the page goes on from there if it wraps.
                if (!start) start = std::min(left, std::floor(width_ / 2 / kZone) * kZone);
                text = setPiece(std::move(text), left, *start);
            }
            left = nextZone(left + advance(text));
        }
    }

private:
    static QStringList segmentsOf(const Report::Line& line) { return toQt(line.text).split('\t'); }

    double advance(const QString& text) const { return metrics_.horizontalAdvance(text); }
    /// Without the blanks at its end, which show nothing.
    double widthOf(const QString& text) const {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == ' ') --end;
        return advance(text.first(end));
    }
    bool fits(const QString& text, double room) const { return widthOf(text) <= room + width_ * 1e-9; }

    /// The length of the longest start of the text that ends before a blank and fits, or 0.
    qsizetype atBlank(const QString& text, double room) const {
        qsizetype cut = 0;
        for (qsizetype i = text.indexOf(' ', 1); i > 0 && fits(text.first(i), room); i = text.indexOf(' ', i + 1)) {
            if (!text.first(i).trimmed().isEmpty()) cut = i;
        }
        return cut;
    }
    /// For a word wider than its room, which is split wherever it must: at least one letter.
    qsizetype letters(const QString& text, double room) const {
        qsizetype length = 1;
        while (length + 1 < text.size() && fits(text.first(length + 1), room)) ++length;
        return length;
    }

    /// Places a piece that starts at `left`, breaking it onto new rows while it doesn't fit. Returns what stands
    /// on the last row, and moves `left` to where that begins.
    QString setPiece(QString text, double& left, double start) {
        while (!fits(text, width_ - left)) {
            if (isRule(text)) {
                while (!text.isEmpty() && !fits(text, width_ - left)) text.chop(1);
                break;
            }
            if (const qsizetype cut = atBlank(text, width_ - left); cut > 0) {
                place(text.first(cut), left);
                text = withoutLeadingBlanks(text.sliced(cut));
                newRow();
                continue;
            }
            if (!rows_->back().pieces.empty() || left > start) {
                // Not a word of it fits here: it starts again where the line's text began.
                if (!rows_->back().pieces.empty()) newRow();
                left = start;
                continue;
            }
            const qsizetype length = letters(text, width_ - left);
            place(text.first(length), left);
            text = text.sliced(length);
            newRow();
        }
        place(text, left);
        return text;
    }

    /// Each cell of the row in its column, on as many rows as it needs within the column.
    void setRow(const Report::TableRow& row, const std::vector<int>& zones) {
        const std::size_t first = rows_->size() - 1;
        double left = row.indent * kZone;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const bool last = i + 1 == row.cells.size();
            const double room = last ? width_ - left : zones.at(i) * kZone - advance(" ");
            QString text = toQt(row.cells[i]);
            for (std::size_t part = first;; ++part) {
                if (part == rows_->size()) newRow();
                const qsizetype cut = fits(text, room) ? text.size() : atBlank(text, room);
                const qsizetype length = cut > 0 ? cut : letters(text, room);
                if (!text.first(length).trimmed().isEmpty()) {
                    rows_->at(part).pieces.push_back({left, text.first(length)});
                }
                text = withoutLeadingBlanks(text.sliced(length));
                if (text.isEmpty()) break;
            }
            if (!last) left += zones.at(i) * kZone;
        }
        // Pieces are drawn in order along a row.
        for (std::size_t part = first; part < rows_->size(); ++part) {
            std::ranges::sort(rows_->at(part).pieces, {}, &Typeset::Piece::left);
        }
    }

    void place(const QString& text, double left) {
        if (!text.isEmpty()) rows_->back().pieces.push_back({left, text});
    }
    void newRow() { rows_->emplace_back(); }

    const QFontMetricsF& metrics_;
    double width_ = 0;
    std::vector<Typeset::Row>* rows_ = nullptr;
};

/// A table still too wide for the page takes zones from its widest columns but the last, whose cells then wrap
/// within them.
NarrowedTables narrowed(const Report& report, const Setter& setter, double width) {
    std::map<const std::vector<int>*, std::vector<const Report::TableRow*>> tables;
    for (const Report::Line& line : report.lines()) {
        if (line.row && !line.row->cells.empty()) tables[line.row->zones.get()].push_back(&*line.row);
    }
    NarrowedTables narrowed;
    for (const auto& [original, rows] : tables) {
        std::vector<int> zones = *original;
        const auto widest = [&] {
            double most = 0;
            for (const Report::TableRow* row : rows) most = std::max(most, setter.rowWidth(*row, zones));
            return most;
        };
        if (widest() <= width || zones.size() < 2) continue;
        while (widest() > width) {
            const auto column = std::ranges::max_element(zones.begin(), zones.end() - 1, std::less{});
            if (*column <= 1) break;
            --*column;
        }
        // A table of too many columns is set as other lines are.
        if (widest() <= width) narrowed.emplace(original, std::move(zones));
    }
    return narrowed;
}

}  // namespace

Paper::Paper(QPrinter& printer, QPainter& painter)
    : printer_(printer), painter_(painter), size_(printer.pageRect(QPrinter::Point).size()) {
    painter.scale(printer.logicalDpiX() / kPointsPerInch, printer.logicalDpiY() / kPointsPerInch);
    painter.setRenderHint(QPainter::LosslessImageRendering);
}

void Paper::newPage() {
    printer_.newPage();
    filled_ = 0;
}

Typeset Paper::typeset(const Report& report) const {
    const QFontMetricsF metrics(theme::reportFont(kEm), &printer_);
    Setter setter(metrics);
    double columns = 0;
    for (const Report::Line& line : report.lines()) columns = std::max(columns, setter.columnsWidth(line));

    Typeset set{.points = kFontPoints, .rows = {}};
    if (columns * kFontPoints / kEm > size_.width()) {
        set.points = std::max(kLeastFontPoints, size_.width() * kEm / columns);
    }
    const double scale = set.points / kEm;
    const double width = size_.width() / scale;
    const NarrowedTables tables = narrowed(report, setter, width);
    for (const Report::Line& line : report.lines()) setter.set(line, width, tables, set.rows);
    for (Typeset::Row& row : set.rows) {
        for (Typeset::Piece& piece : row.pieces) piece.left *= scale;
    }
    return set;
}

void Paper::write(const Report& report) {
    const Typeset set = typeset(report);
    const QFont font = theme::reportFont(kEm);
    const QFontMetricsF metrics(font, &printer_);
    const double scale = set.points / kEm;
    const double lineHeight = metrics.lineSpacing() * scale;
    for (const Typeset::Row& row : set.rows) {
        const bool full = filled_ + lineHeight > size_.height();
        if (full && row.pieces.empty() && !row.startsPage) continue;  // Blank lines alone start no page.
        if (full || (row.startsPage && filled_ > 0)) newPage();
        painter_.save();
        painter_.translate(0, filled_);
        painter_.scale(scale, scale);
        painter_.setFont(font);
        for (const Typeset::Piece& piece : row.pieces) {
            painter_.drawText(QPointF(piece.left / scale, metrics.ascent()), piece.text);
        }
        painter_.restore();
        filled_ += lineHeight;
    }
}

void Paper::draw(const QImage& picture, QPointF place) {
    constexpr double kRightEdge = 0.92;
    const QSizeF room((kRightEdge - place.x()) * size_.width(), size_.height() / 2);
    QRectF area({place.x() * size_.width(), std::max(place.y() * size_.height(), filled_ + kFontPoints)},
                QSizeF(picture.size()).scaled(room, Qt::KeepAspectRatio));
    if (area.bottom() > size_.height()) {
        newPage();
        area.moveTop(kFontPoints);
    }
    painter_.drawImage(area, picture);
    filled_ = area.bottom();
}

PrintForm::PrintForm(const QObject& window, QImage picture) : Picture1(std::move(picture)) {
    setObjectName(window.objectName() + "_Imprimir");
}

void print(QWidget* window, PrinterChoice choice, const std::function<void(Paper&)>& fill) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(window->accessibleName());
    printer.setCreator("Tremio");
    printer.setPageMargins(QMarginsF() + kMarginMillimetres, QPageLayout::Millimeter);
    if (choice == PrinterChoice::Ask || QPrinterInfo::defaultPrinter().isNull()) {
        QPrintDialog dialog(&printer, window);
        dialog.setObjectName("CommonDialog1");
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) return;
    }

    QPainter painter;
    if (painter.begin(&printer)) {
        Paper paper(printer, painter);
        fill(paper);
        if (painter.end() && printer.printerState() != QPrinter::Error) return;
    }
    showError(window, kCouldNotPrint);
}

}  // namespace tremio
