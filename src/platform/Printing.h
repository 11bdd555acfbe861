#pragma once

#include <QImage>
#include <QObject>
#include <functional>

#include "core/Report.h"

class QPainter;
class QPrinter;
class QWidget;

namespace tremio {

/// A report as it is set on paper: the size of its text, and the rows that its lines take.
struct Typeset {
    struct Piece {
        double left;  ///< In points from the margin.
        QString text;
    };
    struct Row {
        std::vector<Piece> pieces;
        bool startsPage = false;
    };

    double points = 0;
    std::vector<Row> rows;
};

/// The sheets of one print job. Its painter measures in points from the corner of the printable area.
class Paper {
public:
    Paper(QPrinter& printer, QPainter& painter);

    QPainter& painter() { return painter_; }
    QSizeF size() const { return size_; }
    void newPage();

    /// Sets a report at 12 points. A line with texts in two print zones or more, such as a table's row, shrinks the
    /// whole report to keep them on one row, down to 10 points. A line that still doesn't fit wraps at a blank and
    /// goes on in the print zone where that text began; a rule of underscores is cut at the margin.
    Typeset typeset(const Report& report) const;

    /// Writes the report as `typeset` sets it, on as many pages as it takes.
    void write(const Report& report);

    /// Draws a picture with its top left corner at the given fractions of the page: lower if the text reaches there,
    /// on a new page if it would not fit.
    void draw(const QImage& picture, QPointF place);

private:
    QPrinter& printer_;
    QPainter& painter_;
    QSizeF size_;
    double filled_ = 0;
};

/// Holds a chart's picture while it is printed. It is named after its window, with "_Imprimir" appended.
struct PrintForm : QObject {
    PrintForm(const QObject& window, QImage picture);

    QImage Picture1;
};

enum class PrinterChoice {
    Ask,
    DefaultIfAny,  ///< Asks only when there is no default printer.
};

/// Runs one print job. Cancelling the dialog prints nothing; a printer that fails gives a message.
void print(QWidget* window, PrinterChoice choice, const std::function<void(Paper&)>& fill);

}  // namespace tremio
