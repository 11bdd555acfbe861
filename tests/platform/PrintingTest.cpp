#include "platform/Printing.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>

#include "platform/ReportArea.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr double kPageWidth = 595;

class PrintingTest : public testing::Test {
protected:
    void printWith(const std::function<void(Paper&)>& fill) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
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

TEST_F(PrintingTest, AWideReportShrinksToFit) {
    printWith([](Paper& paper) { paper.write(Report().line("primera", jumps(11), "ultima")); });
    EXPECT_THAT(extentOf("ultima").second, AllOf(testing::Gt(0.9 * kPageWidth), testing::Lt(kPageWidth)));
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
