#include "decision/model/Uncertainty.h"

#include <gmock/gmock.h>

#include "decision/model/UncertaintyReport.h"

namespace tremio::decision {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

const DecisionTable kTable = {{10, 2}, {6, 6}, {1, 12}};

void expectVerdict(const Verdict& verdict, const std::vector<double>& values, const Alternatives& selected) {
    EXPECT_EQ(verdict.values, values);
    EXPECT_EQ(verdict.selected, selected);
}

TEST(Uncertainty, EachCriterionGivesItsWorkedValues) {
    const UncertaintySolution solution = decideUnderUncertainty({kTable, .25});
    expectVerdict(solution.wald, {2, 6, 1}, {1});
    expectVerdict(solution.maximax, {10, 6, 12}, {2});
    expectVerdict(solution.savage, {10, 6, 9}, {1});
    expectVerdict(solution.laplace, {6, 6, 6.5}, {2});
    expectVerdict(solution.hurwicz.value(), {4, 6, 3.75}, {1});
    EXPECT_FALSE(decideUnderUncertainty({kTable}).hurwicz);
}

TEST(Uncertainty, RoundingBreaksNoTie) {
    EXPECT_THAT(decideUnderUncertainty({{{3, 1, 2}, {3, 2, 1}}}).laplace.selected, ElementsAre(0, 1));
    EXPECT_THAT(decideUnderUncertainty({{{.3, .7}, {.1, .9}}}).savage.selected, ElementsAre(0, 1));
    EXPECT_THAT(decideUnderUncertainty({{{3, 3}, {10, 0}}, .3}).hurwicz->selected, ElementsAre(0, 1));

    const UncertaintySolution close = decideUnderUncertainty({{{1, 1}, {1 + 1e-11, 1 + 1e-11}}, .5});
    for (const Verdict& verdict : {close.savage, close.laplace, *close.hurwicz}) {
        EXPECT_THAT(verdict.selected, ElementsAre(1));
    }
    // Wald and maximax compare typed values, which have no rounding to forgive.
    const UncertaintySolution closer = decideUnderUncertainty({{{1}, {1 + 1e-14}}});
    for (const Verdict& verdict : {closer.wald, closer.maximax}) EXPECT_THAT(verdict.selected, ElementsAre(1));
}

TEST(Uncertainty, ALargeResultWidensNoComparisonOfSmallOnes) {
    const UncertaintySolution means = decideUnderUncertainty({{{999999999, 0}, {999999999, .00005}}, .5});
    EXPECT_THAT(means.laplace.selected, ElementsAre(1));
    EXPECT_THAT(means.hurwicz->selected, ElementsAre(1));
    EXPECT_THAT(decideUnderUncertainty({{{999999999, .00003}, {999999998.99999, 0}}}).savage.selected, ElementsAre(0));
    // Ties of large results stay ties.
    EXPECT_THAT(decideUnderUncertainty({{{999999999, .7, 0}, {0, .7, 999999999}}}).laplace.selected, ElementsAre(0, 1));
    EXPECT_THAT(decideUnderUncertainty({{{999999999.9, .3}, {999999999.7, .5}}}).savage.selected, ElementsAre(0, 1));
}

TEST(Uncertainty, TheSavagePageNamesOnlyTheSmallestRegret) {
    const UncertaintySolution solution = decideUnderUncertainty({{{999999999, .00003}, {999999998.99999, 0}}});
    EXPECT_THAT(uncertaintyReport({"P", "2", "2", ""}, solution).pages[2].text(),
                HasSubstr("SAVAGE\n\t\n\tALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 1 \n\t\n"));
}

TEST(Uncertainty, ValuesThatCancelAreZero) {
    EXPECT_THAT(decideUnderUncertainty({{{.1, .2, -.3}}}).laplace.values, ElementsAre(0));
    EXPECT_THAT(decideUnderUncertainty({{{3, -7}}, .7}).hurwicz->values, ElementsAre(0));
}

TEST(Uncertainty, EachPageHoldsItsCriterionAndThePrintoutAll) {
    const PagedReport report =
        uncertaintyReport({"Planta", "3.0", "2", "0.250"}, decideUnderUncertainty({kTable, .25}));
    const std::string counts = "\tNumero de alternativas:\t\t3.0\n\tNumero de estados de la naturaleza:\t2\n";
    const std::string bodies[] = {
        "\tCRITERIO DE WALD, MAXIMÍN O PESIMISTA\n\t\n\tRESULTADO MÁS DESFAVORABLE PARA CADA ALTERNATIVA\n\t\n"
        "\tAlternativa 1 :\t\t 2\n\tAlternativa 2 :\t\t 6\n\tAlternativa 3 :\t\t 1\n\t\n"
        "\t ALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 2 ",
        "\tAlternativa 3 :\t\t 12\n\t\n\t ALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 3 ",
        "\tProbabilidad de Laplace\t\t .5 \n\t\n\t VALORES MEDIOS DE LAS ALTERNATIVAS\n\t\n"
        "\tAlternativa 1 :\t\t 6\n\tAlternativa 2 :\t\t 6\n\tAlternativa 3 :\t\t 6.5\n\t\n"
        "\tALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 3 ",
        "\tAlternativa: 3 :\t 3.75\n\t\n\tALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 2 ",
    };
    ASSERT_EQ(report.pages.size(), 4);
    for (int page = 0; page < 4; ++page) {
        const std::string text = report.pages[page].text();
        EXPECT_THAT(text, EndsWith(bodies[page]));
        EXPECT_EQ(text.find(counts) != std::string::npos, page != 2);
        EXPECT_THAT(report.printout.text(), HasSubstr(bodies[page]));
    }
    EXPECT_THAT(report.pages[2].text(),
                HasSubstr("SAVAGE\n\t\n\tALTERNATIVAS SELECCIONADAS\n\t\n\tAlternativa 2 \n\t\n"));
    EXPECT_THAT(report.pages[3].text(), HasSubstr("\tALFA:\t\t0.250\n"));
    EXPECT_THAT(report.printout.text(), testing::Not(HasSubstr(std::string(65, '_'))));
}

}  // namespace
}  // namespace tremio::decision
