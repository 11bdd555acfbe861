#include "core/ReportTable.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

#include "platform/ReportArea.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

TEST(ReportTable, CellsOfAnyLengthKeepTheirColumnInTheRealFont) {
    QString characters = "áéíóúüñçÁÉÍÓÚÜÑÇ¿¡ºª€";
    for (char ascii = ' '; ascii <= '~'; ++ascii) characters += QChar(ascii);
    TableRows rows;
    for (const QChar character : characters) {
        for (const int length : {7, 12, 23, 35}) rows.push_back({QString(length, character).toStdString(), "1"});
    }
    Report report;
    writeTable(report, rows);
    ReportArea area(nullptr, {});
    area.write(report);
    area.show();

    const auto lastCellOf = [&](const QTextBlock& line) {
        area.document()->documentLayout()->blockBoundingRect(line);
        return line.layout()->lineAt(0).cursorToX(line.length() - 2);
    };
    const QTextBlock first = area.document()->begin();
    for (QTextBlock line = first; line.isValid(); line = line.next()) {
        EXPECT_NEAR(lastCellOf(line), lastCellOf(first), 1) << line.text().toStdString();
    }
}

}  // namespace
}  // namespace tremio
