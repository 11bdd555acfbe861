#include "games/model/SmallGameReport.h"

#include <algorithm>

#include "core/NumberText.h"

namespace tremio::games {
namespace {

constexpr int kRule = 74;

/// "(3,1)".
std::string inParentheses(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) list += (list.empty() ? "(" : ",") + text;
    return list + ')';
}

std::string expectedPayoffs(const MixedEquilibrium& equilibrium) {
    std::vector<std::string> texts(equilibrium.payoffs.size());
    std::ranges::transform(equilibrium.payoffs, texts.begin(), [](float payoff) { return numberText(payoff); });
    return inParentheses(texts);
}

/// "Decisión1,Decisión2:".
std::string profileLabel(int profile, int players) {
    std::string label;
    for (int player = 0; player < players; ++player) {
        label += "Decisión" + cellText(decisionIn(profile, player) + 1) + (player + 1 < players ? ',' : ':');
    }
    return label;
}

/// Each of the headings is followed by the next player's mix.
Report mixedSummary(const MixedEquilibrium& equilibrium, std::initializer_list<std::string_view> headings) {
    Report report;
    auto mix = equilibrium.mixes.begin();
    for (const std::string_view heading : headings) {
        report.lineAtMargin(heading);
        report.line("Decisión1 con p = ", numberText(mix->first));
        report.line("Decisión2 con p = ", numberText(mix->second));
        ++mix;
    }
    return report.lineAtMargin(" ").line("Equilibrio:", jump, expectedPayoffs(equilibrium));
}

Report plainLines(std::initializer_list<std::string_view> lines) {
    Report report;
    for (const std::string_view line : lines) report.lineAtMargin(line);
    return report;
}

}  // namespace

Report pureSummary(const TypedPayoffs& typed, const std::vector<int>& equilibria) {
    if (equilibria.empty()) return plainLines({"No existen equilibrios", "en Estrategias Puras"});
    Report report;
    for (const int profile : equilibria) report.lineAtMargin("Equilibrio:", jump, inParentheses(typed.at(profile)));
    return report;
}

Report twoPlayerSummary(const std::optional<MixedEquilibrium>& equilibrium) {
    if (equilibrium) return mixedSummary(*equilibrium, {"J1 juega:", "J2 juega:"});
    return plainLines(
        {"  ", "No existen equilibrios en", "estrategias mixtas", "Los jugadores juegan sus", "estrategias dominadas"});
}

Report threePlayerSummary(const CommonMix& found) {
    if (found.equilibrium) return mixedSummary(*found.equilibrium, {"J1, J2 y J3 juegan:"});
    Report report = plainLines({"No existen equilibrios en estrategias mixtas"});
    if (found.suitsOnlyJ2) report.lineAtMargin("con la misma probabilidad para los tres jugadores");
    return report;
}

Report smallGameReport(std::string_view title, const TypedPayoffs& typed, const SmallGameSolution& solution,
                       Medium medium) {
    const auto players = static_cast<int>(typed.front().size());
    Report report;
    // The longer report of three players does without the blank line under a heading.
    const auto heading = [&](std::string_view text) { report.line(text).blanks(players == 2 ? 1 : 0, "  "); };

    if (medium == Medium::Paper) {
        report.techniqueHeading("JUEGOS CON " + cellText(players) + " JUGADORES ");
    } else {
        report.blanks(3, "  ");
    }
    report.titleBlock(title, kRule);

    heading("ESTRATEGIAS:");
    for (int profile = 0; profile < std::ssize(typed); ++profile) {
        report.line(profileLabel(profile, players), jumps(2), inParentheses(typed[profile]));
    }
    report.divider(kRule);

    heading("TIPO DE JUEGO:");
    report.line(solution.constantSum ? "Juego de Suma Constante" : "Juego de Suma Variable").divider(kRule);

    heading("EQUILIBRIOS EN ESTRATEGIAS PURAS:");
    if (solution.pure.empty()) report.line("No existen equilibrios en Estrategias Puras");
    for (const int profile : solution.pure) report.line("Equilibrio:", jumps(2), inParentheses(typed.at(profile)));

    if (solution.mixed) {
        report.line("  ");
        heading("EQUILIBRIOS EN ESTRATEGIAS MIXTAS:");
        report.line("Equilibrio:", jumps(2), expectedPayoffs(*solution.mixed));
    }
    return report;
}

}  // namespace tremio::games
