#include "games/model/MatrixGameReport.h"

#include "core/NumberText.h"

namespace tremio::games {
namespace {

void writeSaddlePoints(Report& report, const MatrixGameSolution& solution) {
    int number = 0;
    for (const SaddlePoint& point : solution.saddlePoints) {
        if (++number > 1) report.line("  ");
        report.line("SOLUCIÓN", solution.saddlePoints.size() > 1 ? numberText(number) : "").line("  ");
        report.line("J1 juega A", numberItem(point.row + 1), "y J2 juega B", numberItem(point.column + 1));
        report.line("obteniendo un resultado: ( ", cellText(solution.maximin), " , ", cellText(-solution.maximin),
                    " )");
    }
}

void writeAdvice(Report& report, const MatrixGameSolution& solution, bool onPaper) {
    report.line("Maximin:", jumps(2), cellText(solution.maximin));
    report.line("Minimax:", jumps(2), cellText(solution.minimax));
    report.line("  ");
    report.line("No  existen  equilibrios  en  estrategias puras", onPaper ? "" : ".");
    report.line(onPaper ? "se" : "Se", " debe  comprobar  si  existen  equilibrios en  ");
    report.line("estrategias mixtas mediante programación lineal  ");
}

}  // namespace

Report matrixGameReport(std::string_view title, const MatrixGame& game, const MatrixGameSolution& solution,
                        Medium medium) {
    const bool onPaper = medium == Medium::Paper;
    const int rule = onPaper ? 66 : 74;
    Report report;
    if (onPaper) {
        report.techniqueHeading("JUEGOS CON N JUGADORES ");
    } else {
        report.blanks(4);
    }
    report.titleBlock(title, rule);
    report.line("Número de estrategias del J1:", jumps(2), std::to_string(game.size()));
    report.line("Número de estrategias del J2:", jumps(2), std::to_string(game.front().size()));
    report.divider(rule);
    if (solution.saddlePoints.empty()) {
        writeAdvice(report, solution, onPaper);
    } else {
        writeSaddlePoints(report, solution);
    }
    return report;
}

}  // namespace tremio::games
