#include <QChartView>
#include <QLineSeries>

#include "support/WindowTest.h"

namespace tremio {
namespace {

class C_ExperienciaTest : public WindowTest {
protected:
    C_ExperienciaTest() { open("C_Experiencia"); }
};

TEST_F(C_ExperienciaTest, LoadsSolvesChartsAndPrints) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(report(), AllOf(HasSubstr("\tT 8 :\t\t 736.95 horas\n\t___"), HasSubstr("\tT12:\t\t")));

    const QList<QAbstractSeries*> series = control<QChartView>("MSChart1").chart()->series();
    ASSERT_EQ(series.size(), 1);
    const QList<QPointF> points = qobject_cast<QLineSeries*>(series.first())->points();
    ASSERT_EQ(points.size(), 10);
    EXPECT_EQ(points[3], QPointF(4, 867));

    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("CURVA DE EXPERIENCIA Solución"), HasSubstr("Beneficio Global:")));
    EXPECT_THAT(readFile(scratch("printed.pdf")), HasSubstr("/Subtype /Image"));
}

TEST_F(C_ExperienciaTest, AFractionalOrderCountsItsWholeUnitsAndDisabledCostsStillCount) {
    EXPECT_FALSE(enabled("CMdeO"));
    click("Check1");
    fill({{"L", "80"}, {"T1unid", "100"}, {"N", "1.9"}, {"NAcumulado", "2.5"}, {"CMdeO", "10"}, {"MgB", "50"}});
    click("Check1");
    EXPECT_FALSE(enabled("MgB"));
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(squeezed(report()),
                AllOf(HasSubstr("T 1 : 100 horas ___"), HasSubstr("T2.5: 180 horas Tmedio: 90 h/unidad"),
                      HasSubstr("Coste Total Pedido: 1800 Euros Coste Medio: 900 Euros/unid Precio Pedido: 2700 Euros "
                                "Precio Unitario: 1350 Euros/unid Beneficio Global: 900 Euros")));
}

TEST_F(C_ExperienciaTest, EachGroupOfChecksShowsItsFirstFault) {
    const std::string rate = "La Tasa de Aprendizaje debe estar comprendida entre 0 y 100";
    const std::string numeric = "Todas las Casillas deben contener un valor numérico";
    // clang-format off
    const std::pair<Entries, std::string> cases[] = {
        {{{"L", "150"}, {"N", "16"}, {"T1unid", ""}, {"MgB", "x"}}, rate + '\n' + numeric + '\n' + numeric},
        {{{"L", "100"}, {"T1unid", "1e6"}}, "El tiempo dedicado a la primera unidad debe estar comprendido entre 0 y 999999"},
        {{{"N", "15.5"}, {"CMdeO", "1e308"}}, "El Nº de Unidades debe estar comprendido entre 0 y 15"},
        {{{"N", "15"}, {"NAcumulado", "-1"}}, "El Nº de Unidades para calcular el Tiempo Total Acumulado debe estar comprendido entre 0 y 15"},
        {{{"L", ""}}, numeric},
        {{{"CMdeO", ""}}, numeric},
        {{{"MgB", "1e39"}}, kResultOutOfRange},
    };
    // clang-format on
    for (const auto& [entries, messages] : cases) {
        load(example());
        fill(entries);
        EXPECT_EQ(click("Resolver"), messages);
        ASSERT_EQ(windowName(), "C_Experiencia");
    }
}

TEST_F(C_ExperienciaTest, TheTickIsOneOrZeroAndNuevoRemovesIt) {
    const std::string blank = save();
    EXPECT_EQ(load(withLine(example(), 8, "2")), kCouldNotOpen);
    load(example());
    EXPECT_TRUE(enabled("Label10"));
    click("nuevo");
    EXPECT_FALSE(enabled("Label10"));
    EXPECT_EQ(save(), withLine(blank, 1, linesOf(example())[0]));
}

}  // namespace
}  // namespace tremio
