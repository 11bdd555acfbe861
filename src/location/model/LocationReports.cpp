#include "location/model/LocationReports.h"

#include "core/NumberText.h"
#include "core/ReportTable.h"

namespace tremio::location {
namespace {

constexpr char kGravityHeading[] = "LOCALIZACIÓN POR CENTRO DE GRAVEDAD ";
constexpr char kBlank[] = "  ";
constexpr int kRule = 74;

Report head(std::string_view heading, std::string_view title, Medium medium, int rule = kRule) {
    Report report = Report::unindented();
    if (medium == Medium::Paper) {
        report.techniqueHeading(heading);
    } else {
        report.blanks(4, kBlank);
    }
    return report.titleBlock(title, rule);
}

}  // namespace

Report gravityReport(std::string_view title, const std::vector<TypedLocation>& locations, const Centre& centre,
                     Medium medium) {
    Report report = head(kGravityHeading, title, medium);
    TableRows table = {{"Localización", "Coordenadas", " Cantidad"}};
    for (const auto& [name, quantity, x, y] : locations) table.push_back({name, '(' + x + ',' + y + ')', quantity});
    writeTable(report, table);
    report.divider(kRule);
    report.line("La localización adecuada según este criterio contaría con las coordenadas:");
    report.line(kBlank);
    report.line("Coordenada X del Centro de Gravedad: ", numberItem(centre.x));
    report.line("Coordenada Y del Centro de Gravedad: ", numberItem(centre.y));
    return report;
}

Report gravityRefusal(std::string_view title, std::string_view reason, Medium medium) {
    return head(kGravityHeading, title, medium).line(reason);
}

Report ratingReport(std::string_view title, const std::vector<TypedFactor>& factors, const Rating& rating,
                    Medium medium) {
    Report report =
        head("LOCALIZACIÓN POR PONDERACIÓN DE FACTORES ", title, medium, medium == Medium::Paper ? 65 : kRule);
    TableRows table = {{"Factor de Localización", "Ponderacion"}};
    for (const auto& [name, weight] : factors) table.push_back({name, weight});
    writeTable(report, table);
    report.divider(kRule);
    report.line("Las puntuaciones obtenidas para cada localización son: ");
    for (int location = 0; location < std::ssize(rating.totals); ++location) {
        report.line("L", numberItem(location + 1), ":", jump, numberItem(rating.totals[location]));
    }
    report.line(kBlank);
    report.line("Siguiendo el Criterio de Ponderación de Factores:  ");
    report.line(kBlank);
    for (const int location : rating.best) report.line("Localización adecuada: ", jump, numberItem(location + 1));
    return report;
}

}  // namespace tremio::location
