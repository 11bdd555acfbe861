#include "layout/model/LoadDistance.h"

#include <array>

#include "core/NumberSyntax.h"
#include "core/NumberText.h"
#include "core/Numeric.h"
#include "core/ReportTable.h"

namespace tremio::layout {
namespace {

constexpr int kRule = 74;
constexpr int kPaperRule = 65;

class DistanceTable {
public:
    explicit DistanceTable(const std::vector<DistanceRow>& rows) {
        for (const auto& [from, to, distance] : rows) {
            cells_.at(indexOf(from)).at(indexOf(to)) = distance;
            cells_.at(indexOf(to)).at(indexOf(from)) = distance;
        }
    }

    double between(double from, double to) const { return cells_.at(indexOf(from)).at(indexOf(to)); }

private:
    static std::size_t indexOf(double department) { return static_cast<std::size_t>(roundHalfEven(department)); }

    std::array<std::array<double, kLastDepartment + 1>, kLastDepartment + 1> cells_{};
};

std::string sequenceText(const Product& product) {
    std::string text = product.sequence.front();
    for (std::size_t i = 1; i < product.sequence.size(); ++i) {
        if (isNumber(product.sequence[i])) text += '-' + product.sequence[i];
    }
    return text;
}

void writeSequences(Report& report, const std::vector<Product>& products) {
    TableRows table = {{"", "SECUENCIA", "PRODUCCIÓN"}, {"  "}};
    for (int i = 0; i < std::ssize(products); ++i) {
        table.push_back({"Producto" + cellText(i + 1), sequenceText(products[i]), products[i].production});
    }
    writeTable(report, table, {2, 2});
}

void writeDistances(Report& report, const LoadDistanceSolution& solution) {
    TableRows table = {{"", "DISTANCIA POR UNIDAD", "DISTANCIA POR PRODUCCIÓN"}, {"  "}};
    for (int i = 0; i < std::ssize(solution.perUnit); ++i) {
        table.push_back(
            {"Producto" + numberItem(i + 1), numberText(solution.perUnit[i]), numberText(solution.perProduction[i])});
    }
    writeTable(report, table, {2, 2});
    report.line("  ").line("Distancia Total:", numberItem(solution.total));
}

}  // namespace

LoadDistanceSolution solve(const LoadDistanceProblem& problem) {
    const DistanceTable table(problem.distances);
    LoadDistanceSolution solution;
    for (const auto& [sequence, production] : problem.products) {
        double& perUnit = solution.perUnit.emplace_back();
        double& perProduction = solution.perProduction.emplace_back();
        for (std::size_t i = 1; i < sequence.size(); ++i) {
            const double from = parseNumber(sequence[i - 1]).value_or(0);
            const double to = parseNumber(sequence[i]).value_or(0);
            if (from == 0 || to == 0) continue;
            perUnit += table.between(from, to);
            perProduction += table.between(from, to) * leadingNumber(production);
        }
        solution.total += perProduction;
    }
    return solution;
}

Report loadDistanceReport(std::string_view title, const LoadDistanceProblem& problem, Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.techniqueHeading("ANÁLISIS CARGA-DISTANCIA").titleBlock(title, kPaperRule);
    } else {
        report.blanks(4).titleBlock(title, kRule);
    }
    writeSequences(report, problem.products);
    report.divider(kRule);
    writeDistances(report, solve(problem));
    return report;
}

}  // namespace tremio::layout
