#include "decision/model/ReportParts.h"

#include "core/NumberText.h"

namespace tremio::decision {

Report startPage(std::string_view title) {
    return Report().blanks(4).titleBlock(title, kScreenRule);
}

Report startPrintout(std::string_view technique, std::string_view title) {
    return Report().techniqueHeading(technique).titleBlock(title, kPaperRule);
}

std::string alternativeNumber(int alternative) {
    return numberItem(alternative + 1);
}

void listAlternatives(Report& report, std::string_view heading, const Alternatives& alternatives) {
    report.line(heading).line();
    for (const int alternative : alternatives) report.line("Alternativa", alternativeNumber(alternative));
}

}  // namespace tremio::decision
