#include "support/WindowTest.h"

namespace tremio {
namespace {

class Productividad_SimpleTest : public WindowTest {
protected:
    Productividad_SimpleTest() { open("Productividad_Simple"); }
};

TEST_F(Productividad_SimpleTest, LoadsSolvesPrintsAndStartsAfresh) {
    EXPECT_EQ(load(example()), "");
    EXPECT_EQ(save(), example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(squeezed(report()),
                testing::EndsWith("2023: 45 Productividad 2024: 50 Tasa de variación de la productividad: 11.11111 %"));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("PRODUCTIVIDAD PARCIAL"), HasSubstr("11.11111 %")));

    click("volver");
    click("nuevo");
    EXPECT_EQ(save(), fileOf({linesOf(example())[0], "\"0\"", "\"0\"", "\"\"", "\"\"", "\"\"", "\"\""}));
    click("volver");
    EXPECT_EQ(windowName(), "Productividad");
}

TEST_F(Productividad_SimpleTest, ChecksEachBoxInTurn) {
    const std::string inputs = "El valor correspondiente a los factores productivos del año ";
    const std::string output = "El valor de la producción del año ";
    const std::string range = "comprendido entre 0 y 999999999";
    // Each step corrects the box of the previous message, or spoils it in the other way.
    // clang-format off
    const std::pair<Entries, std::string> steps[] = {
        {{}, inputs + "0 no ha sido introducido. Introduzca un valor " + range},
        {{{"Factores0", "0"}}, inputs + "0 no es válido. Introduzca un nuevo valor" + range},
        {{{"Factores0", "999999999"}}, output + "0 no ha sido introducido. Introduzca un valor " + range},
        {{{"Produccion0", "1e9"}}, output + "0 no es válido. Introduzca un nuevo valor " + range},
        {{{"Produccion0", "1e-40"}}, inputs + "1 no ha sido intoroducido. Introduce un nuevo valor " + range},
        {{{"Factores1", "-1"}}, inputs + "1 no es válido. Introduce un nuevo valor " + range},
        {{{"Factores1", "1"}, {"Produccion1", "2,5"}}, output + "1 no ha sido introducido. Introduce un nuevo valor " + range},
        {{{"Produccion1", "0"}}, output + "1 no es válido. Introduce un nuevo valor " + range},
        {{{"Produccion1", "1"}}, kResultOutOfRange},
    };
    // clang-format on
    for (const auto& [entries, message] : steps) {
        fill(entries);
        control("Titulo1").setFocus();
        ASSERT_EQ(click("Resolver"), message);
        EXPECT_EQ(focus(), "Titulo1");
    }
}

}  // namespace
}  // namespace tremio
