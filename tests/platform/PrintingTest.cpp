#include "platform/Printing.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>

#include "core/ReportTable.h"
#include "platform/ReportArea.h"
#include "platform/Theme.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr double kPageWidth = 595;
constexpr double kMargin = 28;  // 10 mm, which Qt rounds to whole points
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
constexpr double kZoneEms = 6.4;
constexpr double kDigitEms = 1139. / 2048;

class PrintingTest : public testing::Test {
protected:
    void printWith(const std::function<void(Paper&)>& fill) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF() + 10, QPageLayout::Millimeter);
        QPainter painter(&printer);
        Paper paper(printer, painter);
        fill(paper);
    }

    QString outputOf(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(-1);
        return process.readAllStandardOutput();
    }

    /// Where a word begins and ends on its line, in points.
    std::pair<double, double> extentOf(const QString& word) const {
        const auto found = QRegularExpression(R"re(xMin="(\S+)" \S+ xMax="(\S+)" \S+>)re" + word + "<")
                               .match(outputOf("pdftotext", {"-bbox", path, "-"}));
        EXPECT_TRUE(found.hasMatch()) << word.toStdString();
        return {found.captured(1).toDouble(), found.captured(2).toDouble()};
    }

    QTemporaryDir folder;
    QString path = folder.filePath("out.pdf");
};

Report labelledValues() {
    Report report;
    report.line("Coste unitario:", jumps(3), "uno");
    report.line("Coste de almacenamiento por unidad y año:", jump, "dos");
    report.line("Tiempo de suministro (días):", jumps(3), "tres");
    report.line("Coste de emisión por pedido:", jumps(2), "cuatro");
    report.line("Alternativa: 1 :", jumps(3), "cinco");  // A hair short of one zone.
    return report;
}

TEST_F(PrintingTest, ValuesFallInOnePrintZoneOnPaperAndOnScreen) {
    printWith([](Paper& paper) { paper.write(labelledValues()); });
    for (const char* word : {"uno", "dos", "tres", "cuatro", "cinco"}) {
        EXPECT_NEAR(extentOf(word).first - extentOf("Coste").first, 4 * 6.4 * 12, 0.1) << word;
    }

    ReportArea area(nullptr, "Solucion1");
    area.write(labelledValues());
    area.show();
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        const int value = static_cast<int>(block.text().lastIndexOf('\t')) + 1;
        EXPECT_NEAR(block.layout()->lineAt(0).cursorToX(value), 5 * 6.4 * 14, 0.5) << block.blockNumber();
    }
}

double rightOf(const Typeset::Piece& piece, double points) {
    constexpr int kEm = 1000;
    return piece.left + QFontMetricsF(theme::reportFont(kEm)).horizontalAdvance(piece.text) * points / kEm;
}

Report tableWith(const std::string& name) {
    Report report = Report::unindented();
    writeTable(report, {{"Factor", "Peso"}, {name, "0.3"}, {"Mano de obra", "0.25"}});
    return report;
}

TEST_F(PrintingTest, ColumnsSetTheSizeDownToTenPointsAndWhatStillDoesNotFitWraps) {
    const std::string digits = "0123456789";  // 10 digits: 5.56 em
    std::string words;
    for (int i = 0; i < 40; ++i) words += "palabra ";
    constexpr double kAtTenths = kTextWidth / (7 * kZoneEms + 10 * kDigitEms);  // 10.70 points
    constexpr double k1 = kZoneEms;
    struct Case {
        const char* what;
        Report report;
        double points;
        std::vector<std::vector<double>> rows;  ///< Where each row's pieces begin, in ems at `points`.
    };
    const Case cases[] = {
        {"a row that fits", Report::unindented().lineAtMargin("Coste:", jumps(6), digits), 12, {{0, 6 * k1}}},
        {"a row that fits only at 10.70 points",
         Report::unindented().lineAtMargin("Coste:", jumps(7), digits),
         kAtTenths,
         {{0, 7 * k1}}},
        {"a row too wide at 10 points: its last cell goes on where the line began",
         Report::unindented().lineAtMargin("Coste:", jumps(9), digits),
         10,
         {{0}, {0}}},
        {"a table fits at 12 points", tableWith("Cercanía"), 12, {{0, k1}, {0, k1}, {0, k1}}},
        {"a table too wide at 10 points narrows its first column, whose cells wrap in it",
         tableWith(words.substr(0, 160)),
         10,
         {{0, 8 * k1}, {0, 8 * k1}, {0}, {0, 8 * k1}}},
        {"a sentence in one piece wraps at 12 points, in its zone: 7 words, then 10 a row",
         Report().line("Solución al problema:  ", words),
         12,
         {{k1}, {k1}, {k1}, {k1}, {k1}}},
        {"a text alone in a deep zone wraps in that zone, 3 words a row",
         Report::unindented().lineAtMargin(jumps(5), words.substr(0, 56)),
         12,
         {{5 * k1}, {5 * k1}, {5 * k1}}},
        {"a rule is cut at the margin", Report().rule(120), 12, {{k1}}},
        {"a word wider than the page is split, 69 letters a row",
         Report().line(std::string(250, 'a')),
         12,
         {{k1}, {k1}, {k1}, {k1}}},
        {"columns set the size at which a title wraps",
         Report::unindented()
             .lineAtMargin("Solución al problema:  ", words)
             .blanksAtMargin(1, "")
             .lineAtMargin("Coste:", jumps(7), digits),
         kAtTenths,
         {{0}, {0}, {0}, {0}, {}, {0, 7 * k1}}},
    };
    printWith([&](Paper& paper) {
        ASSERT_EQ(paper.size().width(), kTextWidth);
        for (const Case& test : cases) {
            const Typeset set = paper.typeset(test.report);
            EXPECT_NEAR(set.points, test.points, 0.01) << test.what;
            std::vector<std::vector<double>> rows;
            for (const Typeset::Row& row : set.rows) {
                rows.emplace_back();
                for (const Typeset::Piece& piece : row.pieces) {
                    rows.back().push_back(piece.left / set.points);
                    EXPECT_LE(rightOf(piece, set.points), kTextWidth + 0.01)
                        << test.what << ": " << piece.text.toStdString();
                }
            }
            ASSERT_EQ(rows.size(), test.rows.size()) << test.what;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_THAT(rows[i], testing::Pointwise(testing::DoubleNear(0.001), test.rows[i])) << test.what << i;
            }
        }
    });
}

TEST_F(PrintingTest, AWrappedLineStaysTextWithinThePage) {
    std::string title;
    for (int i = 0; i < 30; ++i) title += "montaje" + std::to_string(i) + ' ';
    printWith([&](Paper& paper) { paper.write(Report().line("Solución al problema:  ", title)); });
    const auto [left, right] = extentOf("Solución");
    EXPECT_NEAR(left, kMargin + kZoneEms * 12, 0.1);
    EXPECT_NEAR(right - left, QFontMetricsF(theme::reportFont(1000)).horizontalAdvance("Solución") * 12 / 1000, 0.1)
        << "not 12 points";
    int rows = 1;
    double previous = right;
    for (int i = 0; i < 30; ++i) {
        const auto [wordLeft, wordRight] = extentOf(QString("montaje%1").arg(i));
        EXPECT_LE(wordRight, kPageWidth - kMargin + 0.1) << i;
        if (wordLeft < previous) {
            ++rows;
            EXPECT_NEAR(wordLeft, left, 0.1) << "a continuation starts where the text began";
        }
        previous = wordLeft;
    }
    EXPECT_GE(rows, 4);
}

TEST_F(PrintingTest, PagesBreakWhenFullAndWhereAsked) {
    Report report;
    for (int i = 0; i < 70; ++i) report.line("linea", std::to_string(i));
    report.newPage().line("aparte").blanks(100);
    printWith([&](Paper& paper) { paper.write(report); });

    const std::string text = pdfText(path);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
    EXPECT_THAT(text, testing::ContainsRegex("linea69\\s*\f\\s*aparte"));
}

TEST_F(PrintingTest, APictureMovesToANewPageRatherThanCoverText) {
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    for (const auto& [lines, page] : {std::pair{10, "1"}, {30, "1"}, {50, "2"}}) {
        printWith([&, count = lines](Paper& paper) {
            paper.write(Report().blanks(count, "texto"));
            paper.draw(picture, {0.1, 1.0 / 3});
        });
        const QString listed = outputOf("pdfimages", {"-list", path}).section('\n', 2).trimmed();
        EXPECT_EQ(listed.section(' ', 0, 0).toStdString(), page) << lines;
    }
}

}  // namespace
}  // namespace tremio
