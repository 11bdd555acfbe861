#include <gmock/gmock.h>

#include "core/Numeric.h"
#include "location/model/LocationReports.h"
#include "support/Lines.h"

namespace tremio::location {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string rule(int length) {
    return std::string(length, '_') + "  ";
}

TEST(Gravity, TheCentreIsTheWeightedMean) {
    struct Case {
        GravityProblem problem;
        float x;
        float y;
    };
    const Case cases[] = {
        {{{1, 3}, {0, 10}, {0, -4}}, 7.5, -3},
        {{{1, 0, 2}, {0, 99, 10}, {7, 99, 7}}, 20.F / 3, 7},
        {{{-1, 3}, {2, 4}, {1, 0}}, 5, -.5},
    };
    for (const auto& [problem, x, y] : cases) {
        EXPECT_FALSE(quantitiesCancel(problem));
        EXPECT_EQ(centreOfGravity(problem).x, x);
        EXPECT_EQ(centreOfGravity(problem).y, y);
    }
}

TEST(Gravity, OnlyATotalOfZeroIsRefused) {
    const GravityProblem large = {{500000, 500000, -999999}, {0, 2, 1}, {0, 2, 1}};
    EXPECT_FALSE(quantitiesCancel(large));
    EXPECT_EQ(centreOfGravity(large).totalQuantity, 1);
    EXPECT_EQ(centreOfGravity(large).x, 1);
    EXPECT_FALSE(quantitiesCancel({{10, -9.99999}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(quantitiesCancel({{.1, .2, -.3}, {0, 1, 2}, {0, 0, 0}}));
    EXPECT_TRUE(quantitiesCancel({{999999999, -999999999}, {0, 1}, {0, 0}}));
}

TEST(Gravity, AnOverflowingTotalIsNoCentreAtTheOrigin) {
    EXPECT_FALSE(isFinite(centreOfGravity({{3e38, 3e38}, {.1, .1}, {.1, .1}})));
}

TEST(Gravity, TheReportRestatesTheTableAsTypedAndInColumns) {
    const std::vector<TypedLocation> typed = {{"Vigo", "01", "0", "0"}, {"Santiago de Compostela", "2", "1e1", "-3"}};
    const Centre centre{.totalQuantity = 3, .x = 20.F / 3, .y = -2};
    const std::string body =
        fileOf({"Solución al problema:  Almacén", rule(74), "  ", "Localización\t\tCoordenadas\t Cantidad",
                "Vigo\t\t(0,0)\t01", "Santiago de Compostela\t(1e1,-3)\t2", rule(74), "  ",
                "La localización adecuada según este criterio contaría con las coordenadas:", "  ",
                "Coordenada X del Centro de Gravedad:  6.666667 "}) +
        "Coordenada Y del Centro de Gravedad: -2 ";
    EXPECT_EQ(gravityReport("Almacén", typed, centre, Medium::Screen).text(), "  \n  \n  \n  \n" + body);
    EXPECT_EQ(gravityReport("Almacén", typed, centre, Medium::Paper).text(),
              " \n \n \n \n \n\tLOCALIZACIÓN POR CENTRO DE GRAVEDAD \n \n \n \n \n" + body);
}

TEST(Rating, NamesEveryLocationWithTheHighestTotal) {
    struct Case {
        RatingProblem problem;
        Rating rating;
    };
    const Case cases[] = {
        {{{.6, .4}, {{5, 10}, {10, 5}}}, {{7, 8}, {1}}},
        {{{.5, .5}, {{-1, -2}, {-3, -4}}}, {{-1.5, -3.5}, {0}}},
        {{{.2, .3, .5}, {{9, 2, 8}, {1, 1, 1}, {10, 8, 4}}}, {{6.4F, 1, 6.4F}, {0, 2}}},
        {{{.1, .3, .6}, {{3, -1, 0}, {0, 0, 0}}}, {{0, 0}, {0, 1}}},
        {{{.5, .5}, {{1e9, -999999999.999}, {.0001, .0001}}}, {{single(.5 * 1e9 + .5 * -999999999.999), .0001F}, {0}}},
        {{{.5, .5}, {{1e9, -999999999.9998}, {.0001, .0001}}},
         {{single(.5 * 1e9 + .5 * -999999999.9998), .0001F}, {0, 1}}},
        {{{.5, .5}, {{999999999, .3}, {999999999.3, 0}}}, {{single(499999999.65), single(499999999.65)}, {0, 1}}},
    };
    for (const auto& [problem, rating] : cases) {
        EXPECT_EQ(rateLocations(problem).totals, rating.totals);
        EXPECT_EQ(rateLocations(problem).best, rating.best);
    }
}

TEST(Rating, TheReportListsWeightsTotalsAndTheBest) {
    const std::vector<TypedFactor> factors = {{"Suelo", "0.50"}, {"Mano de obra local", ".5"}};
    const Rating rating{.totals = {6.4F, -.5, 6.4F}, .best = {0, 2}};
    EXPECT_THAT(linesOf(ratingReport("Planta", factors, rating, Medium::Screen).text()),
                ElementsAre("  ", "  ", "  ", "  ", "Solución al problema:  Planta", rule(74), "  ",
                            "Factor de Localización\tPonderacion", "Suelo\t\t0.50", "Mano de obra local\t.5", rule(74),
                            "  ", "Las puntuaciones obtenidas para cada localización son: ", "L 1 :\t 6.4 ",
                            "L 2 :\t-.5 ", "L 3 :\t 6.4 ", "  ", "Siguiendo el Criterio de Ponderación de Factores:  ",
                            "  ", "Localización adecuada: \t 1 ", "Localización adecuada: \t 3 "));
    EXPECT_THAT(ratingReport("Planta", factors, rating, Medium::Paper).text(),
                StartsWith(" \n \n \n \n \n\tLOCALIZACIÓN POR PONDERACIÓN DE FACTORES \n \n \n \n \n" +
                           fileOf({"Solución al problema:  Planta", rule(65)})));
}

}  // namespace
}  // namespace tremio::location
