#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr char kCycle[] = "Las relaciones de precedencia forman un ciclo";

class DistribucionTest : public WindowTest {
protected:
    struct Refusal {
        Entries entries;
        std::string messages;
        const char* focus;
    };

    /// Types each case over the example, and solves with the focus on the title.
    void expectRefusals(const std::vector<Refusal>& cases) {
        const std::string name = windowName();
        for (const Refusal& bad : cases) {
            load(example());
            fill(bad.entries);
            control("Título").setFocus();
            EXPECT_EQ(click("Resolver"), bad.messages);
            ASSERT_EQ(windowName(), name);
            EXPECT_EQ(focus(), bad.focus) << bad.messages;
        }
    }

    std::string afterTab(const std::string& name) {
        control(name).setFocus();
        press(Qt::Key_Tab);
        return focus();
    }
};

TEST_F(DistribucionTest, LoadDistanceSolvesAndPrintsItsExample) {
    open("Distribucion_CargaDistancia");
    pick("NumActividades", "8");
    click("RediseñarTabla");
    const std::string eightProducts = save();
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());

    // Product 8's first cell is hidden now, and never read.
    load(withLine(example(), 18, "\"99999\""));
    EXPECT_EQ(text("C8(0)"), "99999");
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Distribucion_Cargadistancia_Solucion"));
    EXPECT_THAT(report(), AllOf(HasSubstr("1-3-4-6\t\t1200"), HasSubstr("Distancia Total: 169500 ")));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("ANÁLISIS CARGA-DISTANCIA"), HasSubstr("Producto 2 50 60000")));

    click("Image5");
    load(eightProducts);
    EXPECT_THAT(click("Resolver"), testing::EndsWith("secuencia seguida por el producto 8"));
}

TEST_F(DistribucionTest, LoadDistanceChecksInTheirOrder) {
    const std::string first = "Debe introducir el primer elemento de la secuencia ";
    const std::string departments = "Solo se permite el uso de 17 departamentos";
    const std::string range = " no son correctos, deben estar comprendidos entre 0 y 999999999";
    const std::string incomplete = "Debe completar la tabla de distancias";
    open("Distribucion_CargaDistancia");
    // clang-format off
    expectRefusals({
        {{{"NumActividades", "9"}, {"NumDistancias", ""}}, "El numero de productos no es correcto", "NumActividades"},
        {{{"NumDistancias", "2.5"}, {"C1(0)", ""}}, "El numero de distancias no es correcto", "NumDistancias"},
        {{{"C1(0)", ""}, {"C5(0)", "x"}, {"Produccion(0)", ""}},
         first + "seguda por el producto 1\n" + first + "seguida por el producto 5", "C5(0)"},
        {{{"C2(0)", ""}, {"C1(2)", "-1"}, {"C3(1)", "17.5"}}, first + "seguida por el producto 2\n" + departments, "C3(1)"},
        {{{"NumActividades", "6"}}, first + "seguida por el producto 6", "Título"},
        {{{"Produccion(4)", ""}, {"D1(0)", ""}}, "Debe introducir los valores de producción", "Produccion(4)"},
        {{{"Produccion(1)", "1e9"}, {"Produccion(2)", ""}}, "Los valores de Producción" + range, "Produccion(1)"},
        {{{"D2(1)", "18"}, {"Distancias(1)", ""}}, "Solo se permite el uso de 17 actividades", "D2(1)"},
        {{{"Distancias(1)", "-.5"}, {"D1(2)", ""}}, "Los valores de distancias" + range, "Distancias(1)"},
        {{{"Distancias(10)", "x"}}, incomplete, "Distancias(10)"},
        {{{"NumDistancias", "12"}}, incomplete, "Título"},
    });
    // clang-format on
}

TEST_F(DistribucionTest, TheLoadDistanceTableFollowsItsCounts) {
    open("Distribucion_CargaDistancia");
    const std::string fresh = save();
    EXPECT_TRUE(shown("C7(4)") && !shown("C8(0)") && shown("D1(11)") && !shown("Distancias(12)"));
    EXPECT_EQ(afterTab("Produccion(6)"), "D1(0)");

    fill({{"C5(0)", "3"}, {"NumActividades", "3.0"}, {"NumDistancias", "18"}});
    EXPECT_EQ(click("RediseñarTabla"), "El numero de distancias no es correcto");
    EXPECT_TRUE(shown("C5(0)"));
    pick("NumDistancias", "1");
    click("RediseñarTabla");
    EXPECT_TRUE(shown("Produccion(2)") && !shown("LblActividades(3)") && !shown("Lbldistancias(1)"));
    EXPECT_EQ(text("C5(0)"), "3");
    click("nuevo");
    EXPECT_EQ(save(), fresh);
}

TEST_F(DistribucionTest, LineBalancingSolvesAndPrintsItsExample) {
    open("Distribucion_Equlibrado");
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    fill({{"C1(0)", "0"}, {"C1(1)", "2x"}});
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("Distribucion_Equilibrado_Solucion"));
    const std::string table =
        "I 1 20 60 60 4 II 40 II 2 35 68 128 3 III 15 7 III 18 III 5 25 55 183 6 IV 30 IV 8 45 45 228 "
        "V 9 22 22 250 VI 10 12 12 262";
    EXPECT_THAT(squeezed(report()), HasSubstr(table));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("LÍNEAS DE FABRICACIÓN Y MONTAJE"), HasSubstr(table)));
    click("Image5");
    EXPECT_EQ(windowName(), "Distribucion_Equlibrado");
}

TEST_F(DistribucionTest, LineBalancingChecksInTheirOrder) {
    const std::string activity = "El numero de actividades no es correcto";
    const std::string noTime = "Debe introducir los tiempos de operacion";
    const std::string badTime =
        "el valor de los tiempos de operacion no es correcto, debe introducir un valor comprendido entre 0 y 999999999";
    open("Distribucion_Equlibrado");
    expectRefusals({
        {{{"NumActividades", "15"}}, activity, "NumActividades"},
        {{{"C2(1)", "11"}, {"C5(0)", "-1"}, {"TiempoOperacion(0)", ""}}, activity, "C5(0)"},
        {{{"C1(5)", "11"}, {"C7(4)", "11"}}, activity, "C7(4)"},
        {{{"NumActividades", "8"}}, activity, "C3(5)"},
        {{{"NumActividades", "11"}}, noTime, "Título"},
        {{{"TiempoOperacion(9)", ""}, {"C1(0)", "1"}}, noTime, "TiempoOperacion(9)"},
        {{{"TiempoOperacion(2)", "1e9"}, {"TiempoOperacion(3)", ""}}, badTime, "TiempoOperacion(2)"},
        {{{"C3(3)", "10"}}, kCycle, "C3(3)"},
    });

    // The first activity only waits for the cycle of the third and the fourth; a text names no activity.
    click("nuevo");
    pick("NumActividades", "4");
    click("RediseñarTabla");
    fillArray("TiempoOperacion", {"1", "1", "1", "1"});
    fill({{"C1(1)", "3"}, {"C3(0)", "2x"}, {"C3(1)", "4"}, {"C4(0)", "3"}});
    EXPECT_EQ(click("Resolver"), kCycle);
    EXPECT_EQ(focus(), "C3(1)");

    // The first predecessor of activity 11, which is hidden, counts only once the list includes it.
    load(withLine(example(), 83, "\"12\""));
    EXPECT_EQ(click("Resolver"), "");
    click("Image5");
    pick("NumActividades", "11");
    EXPECT_EQ(click("Resolver"), activity);
    EXPECT_FALSE(shown("C4(5)"));
}

TEST_F(DistribucionTest, TheLineBalancingTableFollowsItsCount) {
    open("Distribucion_Equlibrado");
    const std::string fresh = save();
    EXPECT_TRUE(shown("C7(4)") && !shown("C1(5)") && !shown("LbltiemposOperacion(1)"));
    type("NumActividades", "0");
    EXPECT_EQ(click("RediseñarTabla"), "El numero de actividades no es correcto");
    EXPECT_TRUE(shown("C7(4)"));

    pick("NumActividades", "8");
    click("RediseñarTabla");
    EXPECT_EQ(focus(), "C1(0)");
    EXPECT_TRUE(shown("C1(9)") && !shown("C2(5)") && shown("LbltiemposOperacion(1)"));
    EXPECT_EQ(afterTab("TiempoOperacion(6)"), "C1(5)");
    EXPECT_EQ(afterTab("Título"), "NumActividades");
    EXPECT_EQ(afterTab("TiempoOperacion(7)"), "Image5");
    type("C1(9)", "2");
    click("nuevo");
    EXPECT_EQ(save(), fresh);
}

}  // namespace
}  // namespace tremio
