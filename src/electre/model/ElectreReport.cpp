#include "electre/model/ElectreReport.h"

#include "core/NumberText.h"

namespace tremio::electre {
namespace {

constexpr int kRule = 74;
constexpr int kShortRule = 66;

void writePairs(Report& report, const Relation& relation) {
    report.line("SOBRECLASIFICACIÓN").line();
    bool any = false;
    for (int a = 0; a < std::ssize(relation); ++a) {
        for (int b = 0; b < std::ssize(relation); ++b) {
            if (!relation[a][b]) continue;
            report.line("La alternativa", numberItem(a + 1), "domina a la alternativa", numberItem(b + 1));
            any = true;
        }
    }
    if (!any) report.line("No existen alternativas sobreclasificadas");
}

void writeKernel(Report& report, const std::vector<int>& members) {
    report.line().line(" NÚCLEO").line();
    if (members.empty()) report.line("No existen alternativas no dominadas");
    for (const int member : members) report.line("Alternativa", numberItem(member + 1));
}

void writeLimits(Report& report, std::string_view caption, const char* letter, const std::vector<std::string>& limits) {
    report.line(caption);
    for (int i = 0; i < std::ssize(limits); ++i) report.extend(jump, letter, cellText(i + 1), ": ", limits[i]);
}

void writeRanks(Report& report, const Rankings& ranks) {
    report.line(jumps(2), "CLASIFICACIÓN", jump, "CLASIFICACIÓN", jump, "CLASIFICACIÓN");
    report.line(jumps(2), "DIRECTA", jumps(2), "INVERSA").line("  ");
    for (int a = 0; a < std::ssize(ranks.direct); ++a) {
        report.line("Alternativa ", numberItem(a + 1));
        for (const int rank : {ranks.direct[a], ranks.inverse[a], ranks.overall[a]}) {
            report.extend(jumps(2), numberItem(rank));
        }
        report.line();
    }
}

}  // namespace

Report choiceReport(const TypedData& typed, const Relation& relation, Medium medium) {
    const int rule = medium == Medium::Paper ? kShortRule : kRule;
    Report report = Report::unindented();
    if (medium == Medium::Paper) report.blanks(5, "").line(jump, "ELECTRA 1");
    report.blanks(3).titleBlock(typed.title, rule);
    report.line("Numero de alternativas:", jumps(2), typed.alternatives);
    report.line("Numero de criterios:", jumps(2), typed.criteria).line("  ");
    report.line("Escala de Valoración", jumps(2), typed.scale);
    report.line("Límite de concordancia", jumps(2), typed.concordance.front());
    report.line("Límite de discordancia", jumps(2), typed.discordance.front());
    report.divider(rule);
    writePairs(report, relation);
    writeKernel(report, kernel(relation));
    return report;
}

Report rankingReport(const TypedData& typed, const Rankings& ranks) {
    Report report = Report::unindented();
    report.blanks(4).titleBlock(typed.title, kRule);
    report.line("Número de alternativas:", jumps(2), typed.alternatives);
    report.line("Número de criterios:", jumps(2), typed.criteria).line("  ");
    report.line("Escala de valoración:  ", jumps(2), typed.scale);
    writeLimits(report, "Indicadores de concordancia:  ", "C", typed.concordance);
    writeLimits(report, "Indicadores de discordancia: ", "D", typed.discordance);
    report.divider(kRule);
    writeRanks(report, ranks);
    return report;
}

}  // namespace tremio::electre
