#include "location/model/LocationReports.h"

#include "core/NumberText.h"
#include "core/ReportTable.h"

// The lines of these reports start at the margin, not in the second print zone.
namespace tremio::location {
namespace {

constexpr char kGravityHeading[] = "LOCALIZACIÓN POR CENTRO DE GRAVEDAD ";
constexpr char kBlank[] = "  ";
constexpr int kRule = 74;

void writeBlanks(Report& report, int count, std::string_view filler) {
    for (int i = 0; i < count; ++i) report.lineAtMargin(filler);
}

void writeDivider(Report& report, int rule = kRule) {
    report.lineAtMargin(std::string(rule, '_'), "  ").lineAtMargin(kBlank);
}

Report head(std::string_view heading, std::string_view title, Medium medium, int rule = kRule) {
    Report report;
    if (medium == Medium::Paper) {
        writeBlanks(report, 5, " ");
        report.line(heading);
        writeBlanks(report, 4, " ");
    } else {
        writeBlanks(report, 4, kBlank);
    }
    report.lineAtMargin("Solución al problema:  ", title);
    writeDivider(report, rule);
    return report;
}

}  // namespace

Report gravityReport(std::string_view title, const std::vector<TypedLocation>& locations, const Centre& centre,
                     Medium medium) {
    Report report = head(kGravityHeading, title, medium);
    TableRows table = {{"Localización", "Coordenadas", " Cantidad"}};
    for (const auto& [name, quantity, x, y] : locations) table.push_back({name, '(' + x + ',' + y + ')', quantity});
    writeTable(report, table);
    writeDivider(report);
    report.lineAtMargin("La localización adecuada según este criterio contaría con las coordenadas:");
    report.lineAtMargin(kBlank);
    report.lineAtMargin("Coordenada X del Centro de Gravedad: ", numberItem(centre.x));
    report.lineAtMargin("Coordenada Y del Centro de Gravedad: ", numberItem(centre.y));
    return report;
}

Report gravityRefusal(std::string_view title, std::string_view reason, Medium medium) {
    return head(kGravityHeading, title, medium).lineAtMargin(reason);
}

Report ratingReport(std::string_view title, const std::vector<TypedFactor>& factors, const Rating& rating,
                    Medium medium) {
    Report report =
        head("LOCALIZACIÓN POR PONDERACIÓN DE FACTORES ", title, medium, medium == Medium::Paper ? 65 : kRule);
    TableRows table = {{"Factor de Localización", "Ponderacion"}};
    for (const auto& [name, weight] : factors) table.push_back({name, weight});
    writeTable(report, table);
    writeDivider(report);
    report.lineAtMargin("Las puntuaciones obtenidas para cada localización son: ");
    for (int location = 0; location < std::ssize(rating.totals); ++location) {
        report.lineAtMargin("L", numberItem(location + 1), ":", jump, numberItem(rating.totals[location]));
    }
    report.lineAtMargin(kBlank);
    report.lineAtMargin("Siguiendo el Criterio de Ponderación de Factores:  ");
    report.lineAtMargin(kBlank);
    for (const int location : rating.best)
        report.lineAtMargin("Localización adecuada: ", jump, numberItem(location + 1));
    return report;
}

}  // namespace tremio::location
