#include "queueing/model/Queue.h"

#include <gmock/gmock.h>

#include <numeric>

#include "queueing/model/QueueReport.h"
#include "support/Lines.h"

namespace tremio::queueing {
namespace {

using enum QueueType;
using enum Service;
using testing::HasSubstr;
using testing::Not;

struct WorkedCase {
    QueueProblem problem;
    Model model;
    double inSystem;
    double inLine;
    double effectiveRate;
    std::vector<double> firstProbabilities;
};

void expectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-6 * expected);
}

TEST(Queue, EachModelGivesItsWorkedValues) {
    const WorkedCase cases[] = {
        {{Unlimited, Exponential, 2, 4}, Model::MM1, 1, .5, 2, {.5, .25, .125}},
        {{Unlimited, Exponential, 1, 250}, Model::MM1, 1. / 249, 1. / (249 * 250), 1, {.996}},
        {{Unlimited, Exponential, 2, 3, 2}, Model::MMs, .75, 1. / 12, 2, {.5, 1. / 3, 1. / 9, 1. / 27}},
        {{Unlimited, Exponential, 140, 1, 150}, Model::MMs, 144.249411, 4.249411, 140, {0}},
        {{Unlimited, General, 2, 4, 1, 0, .25}, Model::MG1, 1.75, 1.25, 2, {}},
        {{Unlimited, Constant, 2, 4, 1, 0, .25}, Model::MD1, .75, .25, 2, {}},
        {{LimitedLine, Exponential, 1, 2, 1, 2}, Model::MM1K, 4. / 7, 1. / 7, 6. / 7, {4. / 7, 2. / 7, 1. / 7, 0}},
        {{LimitedLine, Exponential, 2, 2, 1, 4}, Model::MM1K, 2, 1.2, 1.6, {.2, .2, .2, .2, .2, 0}},
        {{LimitedLine, Exponential, 2, 2, 2, 3}, Model::MMsK, 1, 1. / 11, 20. / 11, {4. / 11, 4. / 11, 2. / 11}},
        {{LimitedLine, Exponential, 1, 1, 5, 2}, Model::MMsK, .8, 0, .8, {.4, .4, .2, 0}},
        {{FiniteSource, Exponential, 1, 2, 1, 2}, Model::MM1N, .8, .2, 1.2, {.4, .4, .2, 0}},
        {{FiniteSource, Exponential, 1, 2, 2, 3}, Model::MMsN, 57. / 55, 3. / 55, 108. / 55, {16. / 55, 24. / 55}},
        {{FiniteSource, Exponential, 1, 1, 4, 2}, Model::MMsN, 1, 0, 1, {.25, .5, .25, 0}},
    };
    for (const WorkedCase& worked : cases) {
        SCOPED_TRACE(&worked - cases);
        const QueueSolution solution = steadyState(worked.problem).value();
        EXPECT_EQ(modelOf(worked.problem), worked.model);
        expectClose(solution.inSystem, worked.inSystem);
        expectClose(solution.inLine, worked.inLine);
        expectClose(solution.effectiveRate, worked.effectiveRate);
        expectClose(solution.timeInSystem, worked.inSystem / worked.effectiveRate);
        expectClose(solution.timeInLine, worked.inLine / worked.effectiveRate);
        ASSERT_EQ(solution.probabilities.has_value(), !worked.firstProbabilities.empty());
        for (std::size_t n = 0; n < worked.firstProbabilities.size(); ++n) {
            expectClose(solution.probabilities->at(n), worked.firstProbabilities[n]);
        }
    }
}

TEST(Queue, AnUnlimitedLineAtFullLoadHasNoSteadyState) {
    EXPECT_FALSE(steadyState({Unlimited, Exponential, 4, 2, 2}));
    EXPECT_FALSE(steadyState({Unlimited, Constant, 3, 2}));
}

TEST(Queue, ALineTooShortForSinglePrecisionIsZero) {
    // Lq is about 4E-44, of which a float keeps one digit.
    for (const QueueType type : {Unlimited, LimitedLine}) {
        const QueueSolution solution = steadyState({type, Exponential, 1, 2, 30, 50}).value();
        EXPECT_EQ(solution.inLine, 0);
        EXPECT_EQ(solution.timeInLine, 0);
    }
}

TEST(Queue, LimitedModelsBalanceOverTheWholeAcceptedRange) {
    for (const QueueType type : {LimitedLine, FiniteSource}) {
        for (const auto& [lambda, mu] : {std::pair{255.F, 1e-30F}, {1e-30F, 255.F}, {1.F, 1.F}, {3.F, .7F}}) {
            for (const auto& [servers, capacity] : {std::pair{1, 1}, {1, 255}, {3, 9}, {200, 255}, {255, 7}}) {
                SCOPED_TRACE(testing::Message() << lambda << ' ' << mu << ' ' << servers << ' ' << capacity);
                const QueueSolution found = steadyState({type, Exponential, lambda, mu, servers, capacity}).value();
                ASSERT_TRUE(isFinite(found));
                EXPECT_GE(found.inLine, 0);
                // Those in service are the arrivals that enter, times the mean service time.
                expectClose(found.inSystem, found.inLine + static_cast<double>(found.effectiveRate) / mu);
                if (capacity > 9) continue;
                expectClose(std::accumulate(found.probabilities->begin(), found.probabilities->end(), 0.0), 1);
            }
        }
    }
}

std::string reportOf(const QueueProblem& problem, Medium medium) {
    return queueReport("Taller", problem, steadyState(problem).value(), medium).text();
}

TEST(QueueReport, WritesTheScreenLineForLine) {
    const std::string rule = "\t" + std::string(74, '_') + "  ";
    const std::vector<std::string> expected = {
        "\t ",
        "\t ",
        "\t ",
        "\tSolución al problema:  Taller",
        rule,
        "\t  ",
        "\tModelo M/M/1/N",
        "\t",
        "\tNúmero de servidores:\t\t 1",
        "\tTasa de llegadas:\t\t 1 Accesos/unidad de tiempo",
        "\tTasa de servicio:\t\t 2 Servicios/unidad de tiempo",
        "\tTamaño de la fuente de entrada:\t 2",
        "\tFactor de utilización:\t\t .5",
        rule,
        "\t  ",
        "\tMEDIDAS DE RENDIMIENTO",
        "\t",
        "\tTasa media de llegadas:\t\t\t 1.2 Accesos/unidad de tiempo",
        "\tNúmero medio de clientes en el sistema:\t\t .8",
        "\tNúmero medio de clientes en la línea de espera:\t .2",
        "\tTiempo medio de estancia en el sistema:\t\t .6666667 Unidades de tiempo",
        "\tTiempo medio de permanencia en la línea de espera:\t .1666667 Unidades de tiempo",
        "\t",
        "\tPROBABILIDADES",
        "\t",
        "\tP 0:\t\t .4",
        "\tP 1:\t\t .4",
        "\tP 2:\t\t .2",
        "\tP 3:\t\t 0",
        "\tP 4:\t\t 0",
    };
    EXPECT_EQ(linesOf(reportOf({FiniteSource, Exponential, 1, 2, 1, 2}, Medium::Screen)), expected);
}

TEST(QueueReport, DiffersByMediumAndModel) {
    const QueueProblem simple{Unlimited, Exponential, 2, 4};
    EXPECT_THAT(reportOf(simple, Medium::Screen), testing::EndsWith("\tP 6:\t\t .0078125"));

    const std::vector<std::string> paper = linesOf(reportOf(simple, Medium::Paper));
    EXPECT_EQ(paper.at(5), "\t\tTEORÍA DE COLAS ");
    EXPECT_EQ(paper.at(11), "\t" + std::string(64, '_') + "  ");
    EXPECT_EQ(paper.back(), "\tP 9:\t\t .0009765625");

    const std::string general = reportOf({Unlimited, General, 2, 4, 1, 0, .25}, Medium::Paper);
    EXPECT_THAT(general, HasSubstr("\tVarianza de la tasa de servicio:\t .25\n"));
    EXPECT_THAT(general, Not(HasSubstr("PROBABILIDADES")));
}

}  // namespace
}  // namespace tremio::queueing
