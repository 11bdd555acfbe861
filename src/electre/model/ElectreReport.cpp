#include "electre/model/ElectreReport.h"

#include "core/NumberText.h"

namespace tremio::electre {
namespace {

constexpr int kRule = 74;
constexpr int kShortRule = 66;

// Unlike most reports, these two start their lines at the margin.
void writeBlanks(Report& report, int count, std::string_view filler) {
    for (int i = 0; i < count; ++i) report.lineAtMargin(filler);
}

void writeDivider(Report& report, int rule) {
    report.lineAtMargin(std::string(rule, '_'), "  ").lineAtMargin("  ");
}

void writeTitle(Report& report, int blanksAbove, std::string_view title, int rule) {
    writeBlanks(report, blanksAbove, " ");
    report.lineAtMargin("Solución al problema:  ", title);
    writeDivider(report, rule);
}

void writePairs(Report& report, const Relation& relation) {
    report.lineAtMargin("SOBRECLASIFICACIÓN").lineAtMargin();
    bool any = false;
    for (int a = 0; a < std::ssize(relation); ++a) {
        for (int b = 0; b < std::ssize(relation); ++b) {
            if (!relation[a][b]) continue;
            report.lineAtMargin("La alternativa", numberItem(a + 1), "domina a la alternativa", numberItem(b + 1));
            any = true;
        }
    }
    if (!any) report.lineAtMargin("No existen alternativas sobreclasificadas");
}

void writeKernel(Report& report, const std::vector<int>& members) {
    report.lineAtMargin().lineAtMargin(" NÚCLEO").lineAtMargin();
    if (members.empty()) report.lineAtMargin("No existen alternativas no dominadas");
    for (const int member : members) report.lineAtMargin("Alternativa", numberItem(member + 1));
}

void writeLimits(Report& report, std::string_view caption, const char* letter, const std::vector<std::string>& limits) {
    report.lineAtMargin(caption);
    for (int i = 0; i < std::ssize(limits); ++i) report.extend(jump, letter, cellText(i + 1), ": ", limits[i]);
}

void writeRanks(Report& report, const Rankings& ranks) {
    report.lineAtMargin(jumps(2), "CLASIFICACIÓN", jump, "CLASIFICACIÓN", jump, "CLASIFICACIÓN");
    report.lineAtMargin(jumps(2), "DIRECTA", jumps(2), "INVERSA").lineAtMargin("  ");
    for (int a = 0; a < std::ssize(ranks.direct); ++a) {
        report.lineAtMargin("Alternativa ", numberItem(a + 1));
        for (const int rank : {ranks.direct[a], ranks.inverse[a], ranks.overall[a]}) {
            report.extend(jumps(2), numberItem(rank));
        }
        report.lineAtMargin();
    }
}

}  // namespace

Report choiceReport(const TypedData& typed, const Relation& relation, Medium medium) {
    const int rule = medium == Medium::Paper ? kShortRule : kRule;
    Report report;
    if (medium == Medium::Paper) {
        writeBlanks(report, 5, "");
        report.line("ELECTRA 1");
    }
    writeTitle(report, 3, typed.title, rule);
    report.lineAtMargin("Numero de alternativas:", jumps(2), typed.alternatives);
    report.lineAtMargin("Numero de criterios:", jumps(2), typed.criteria).lineAtMargin("  ");
    report.lineAtMargin("Escala de Valoración", jumps(2), typed.scale);
    report.lineAtMargin("Límite de concordancia", jumps(2), typed.concordance.front());
    report.lineAtMargin("Límite de discordancia", jumps(2), typed.discordance.front());
    writeDivider(report, rule);
    writePairs(report, relation);
    writeKernel(report, kernel(relation));
    return report;
}

Report rankingReport(const TypedData& typed, const Rankings& ranks) {
    Report report;
    writeTitle(report, 4, typed.title, kRule);
    report.lineAtMargin("Número de alternativas:", jumps(2), typed.alternatives);
    report.lineAtMargin("Número de criterios:", jumps(2), typed.criteria).lineAtMargin("  ");
    report.lineAtMargin("Escala de valoración:  ", jumps(2), typed.scale);
    writeLimits(report, "Indicadores de concordancia:  ", "C", typed.concordance);
    writeLimits(report, "Indicadores de discordancia: ", "D", typed.discordance);
    writeDivider(report, kRule);
    writeRanks(report, ranks);
    return report;
}

}  // namespace tremio::electre
