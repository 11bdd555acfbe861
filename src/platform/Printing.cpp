#include "platform/Printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/Messages.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Theme.h"

namespace tremio {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kFontPoints = 12;
constexpr double kMarginMillimetres = 10;

/// Text is measured at this size, where rounding is negligible, and scaled down to its size on paper.
constexpr int kEm = 200;

struct Piece {
    double left;
    QString text;
};

struct SetLine {
    std::vector<Piece> pieces;
    double width = 0;
    bool startsPage = false;
};

SetLine typeset(const Report::Line& line, const QFontMetricsF& metrics) {
    constexpr double kZone = kPrintZoneEms * kEm;
    // On screen Qt rounds a position to 1/64 of a zone, so a text that all but fills one jumps past the next.
    constexpr double kZoneRounding = 1.0 / 128;
    SetLine set{.pieces = {}, .startsPage = line.startsPage};
    double left = 0;
    for (const QString& text : toQt(line.text).split('\t')) {
        const double right = left + metrics.horizontalAdvance(text);
        if (!text.trimmed().isEmpty()) {
            set.pieces.push_back({left, text});
            set.width = right;
        }
        left = (std::floor(right / kZone + kZoneRounding) + 1) * kZone;
    }
    return set;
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

void Paper::write(const Report& report) {
    const QFont font = theme::reportFont(kEm);
    const QFontMetricsF metrics(font, &printer_);
    std::vector<SetLine> lines;
    double scale = kFontPoints / kEm;
    for (const Report::Line& line : report.lines()) {
        const SetLine& set = lines.emplace_back(typeset(line, metrics));
        if (set.width * scale > size_.width()) scale = size_.width() / set.width;
    }

    const double lineHeight = metrics.lineSpacing() * scale;
    for (const SetLine& line : lines) {
        const bool full = filled_ + lineHeight > size_.height();
        if (full && line.pieces.empty() && !line.startsPage) continue;  // Blank lines alone start no page.
        if (full || (line.startsPage && filled_ > 0)) newPage();
        painter_.save();
        painter_.translate(0, filled_);
        painter_.scale(scale, scale);
        painter_.setFont(font);
        for (const Piece& piece : line.pieces) painter_.drawText(QPointF(piece.left, metrics.ascent()), piece.text);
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
