#include "support/WindowTest.h"

namespace tremio {
namespace {

class TeoriaColasTest : public WindowTest {
protected:
    TeoriaColasTest() { open("TeoriaColas"); }

    std::string enabledFields() const {
        std::string names;
        for (const std::string name : {"S", "VarTS", "K", "N", "Servicios"}) names += enabled(name) ? name + ' ' : "";
        return names;
    }
};

TEST_F(TeoriaColasTest, SolvesPrintsAndSolvesAgain) {
    fill({{"Título", "Peaje"}, {"S", "2.0"}, {"Lambda", "2"}, {"Nu", "3"}});
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("TeoriaColas_Solucion"));
    EXPECT_THAT(report(), AllOf(HasSubstr("Modelo M/M/s\n"), HasSubstr("en el sistema:\t\t .75")));
    EXPECT_THAT(squeezed(print()), AllOf(HasSubstr("TEORÍA DE COLAS Solución al problema: Peaje"), HasSubstr("P 9:")));

    click("back2");
    click("ColaLimitada");
    type("K", "3");
    click("Resolver");
    EXPECT_THAT(report(), AllOf(HasSubstr("Modelo M/M/s/K"), Not(HasSubstr("Modelo M/M/s\n"))));
}

TEST_F(TeoriaColasTest, FieldsFollowTheQueueTypeAndTheService) {
    EXPECT_EQ(enabledFields(), "S Servicios ");
    fill({{"Título", "Peaje"}, {"S", "4"}});
    pick("Servicios", "G");
    EXPECT_EQ(enabledFields(), "VarTS Servicios ");
    EXPECT_EQ(text("S"), "1");
    EXPECT_EQ(text("LblNu"), "Valor esperado");

    click("FuenteFinita");
    EXPECT_EQ(enabledFields(), "S N ");
    EXPECT_EQ(text("Servicios"), "M");
    press(Qt::Key_Up);
    EXPECT_EQ(enabledFields(), "S K ");

    click("nuevo");
    EXPECT_EQ(enabledFields(), "S Servicios ");
    EXPECT_EQ(text("S"), "");
    EXPECT_EQ(text("Título"), "Peaje");
}

TEST_F(TeoriaColasTest, TheFirstFailingCheckNamesItsField) {
    struct Case {
        const char* option;
        const char* service;
        Entries entries;
        std::string message;
        const char* focus;
    };
    const std::string value = "El valor correspondiente ";
    const std::string from1 = ", introduzca un valor comprendido entre 1 y 255";
    const std::string from0 = ", introduzca un valor comprendido entre 0 y 255";
    const std::string unstable = "El sistema no se encuentra en fase estable";
    // clang-format off
    const Case cases[] = {
        {"ColaIlimitada", "", {{"S", ""}, {"Nu", ""}}, value + "al número de servidores no existe" + from1, "S"},
        {"ColaIlimitada", "", {{"S", "2.5"}}, value + "al numero de servidores no es correcto" + from1, "S"},
        {"ColaLimitada", "", {{"K", "256"}, {"Lambda", ""}}, value + "al tamaño de la línea de espera no es correcto" + from1, "K"},
        {"FuenteFinita", "", {}, value + "al tamaño de fuente de entrada no existe" + from1, "N"},
        {"FuenteFinita", "", {{"N", "0"}}, value + "al tamaño de la fuente de entrada no es correcto" + from1, "N"},
        {"ColaIlimitada", "", {{"Lambda", "1,5"}}, value + "a la tasa de llegadas no existe" + from0, "Lambda"},
        {"ColaIlimitada", "", {{"Lambda", "0"}}, value + "a la tasa de llegadas no es correcto" + from0, "Lambda"},
        {"ColaIlimitada", "", {{"Nu", "1e-31"}}, value + "a la tasa de servicios no es correcto" + from0, "Nu"},
        {"ColaIlimitada", "G", {{"Nu", ""}}, value + "al valor esperado del tiempo de servicios no existe" + from0, "Nu"},
        {"ColaIlimitada", "D", {{"Nu", "300"}}, value + "al tiempo de de servicio no es correcto" + from0, "Nu"},
        {"ColaIlimitada", "", {{"S", "3"}, {"Lambda", ".3"}, {"Nu", ".1"}}, unstable, "Lambda"},
        {"ColaIlimitada", "G", {{"Lambda", "2"}}, unstable, "Lambda"},
        {"ColaIlimitada", "G", {{"VarTS", "-1"}}, value + "a la varianza del tiempo de servicios no es correcto" + from0, "VarTS"},
        {"ColaIlimitada", "G", {{"Lambda", "1e-30"}, {"Nu", "255"}}, value + "a la varianza del tiempo de servicios no existe" + from0, "VarTS"},
    };
    // clang-format on
    for (const Case& bad : cases) {
        click("nuevo");
        fill({{"S", "1"}, {"Lambda", "1"}, {"Nu", "2"}});
        click(bad.option);
        if (*bad.service) pick("Servicios", bad.service);
        fill(bad.entries);
        control("Título").setFocus();
        EXPECT_EQ(click("Resolver"), bad.message);
        ASSERT_EQ(windowName(), "TeoriaColas");
        EXPECT_EQ(focus(), bad.focus) << bad.message;
    }
}

const std::string kGeneralFile =
    fileOf({"\"Torno\"", "\"1\"", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "\"\"", "#FALSE#", "#FALSE#",
            "\"\"", "\"2\"", "\"4\"", "#TRUE#", "#TRUE#", "\".25\"", "1", "#TRUE#"});

TEST_F(TeoriaColasTest, SavesItsFileAndLoadsItOverAnotherModel) {
    pick("Servicios", "G");
    fill({{"Título", "Torno"}, {"Lambda", "2"}, {"Nu", "4"}, {"VarTS", ".25"}});
    EXPECT_EQ(save(), kGeneralFile);

    EXPECT_EQ(load(example()), "");
    click("Resolver");
    EXPECT_THAT(report(), HasSubstr("Modelo M/M/s/K"));

    click("back2");
    EXPECT_EQ(load(kGeneralFile), "");
    EXPECT_FALSE(enabled("S"));
    click("Resolver");
    EXPECT_THAT(report(), AllOf(HasSubstr("Modelo M/G/1"), HasSubstr("línea de espera:\t 1.25\n")));
}

TEST_F(TeoriaColasTest, TheQueueTypeAndTheServiceSetWhichFieldsAFileEnables) {
    const auto flipped = [](const std::string& file) {
        std::string turned = file;
        for (const int line : {6, 7, 9, 10, 14, 15, 18}) {
            turned = withLine(turned, line, linesOf(file).at(line - 1) == "#TRUE#" ? "#FALSE#" : "#TRUE#");
        }
        return turned;
    };
    std::string finiteSource = withLine(example(), 11, "\"20\"");
    for (const int line : {4, 6, 7}) finiteSource = withLine(finiteSource, line, "#FALSE#");
    for (const int line : {5, 9, 10}) finiteSource = withLine(finiteSource, line, "#TRUE#");
    const std::pair<std::string, std::string> cases[] = {
        {example(), "S K "},
        {kGeneralFile, "VarTS Servicios "},
        {finiteSource, "S N "},
    };
    for (const auto& [file, fields] : cases) {
        SCOPED_TRACE(fields);
        EXPECT_EQ(load(flipped(file)), "");
        EXPECT_EQ(enabledFields(), fields);
        EXPECT_EQ(save(), file);
        EXPECT_EQ(click("Resolver"), "");
        click("back2");
    }
}

TEST_F(TeoriaColasTest, RefusesAFileThatIsNoQueue) {
    const std::string before = save();
    for (const std::string& file :
         {withLine(kGeneralFile, 17, "-1"), withLine(kGeneralFile, 17, "3"), withLine(kGeneralFile, 3, "#FALSE#"),
          withLine(example(), 5, "#TRUE#"), withLine(example(), 17, "2")}) {
        EXPECT_EQ(load(file), kCouldNotOpen);
        EXPECT_EQ(save(), before);
    }
}

}  // namespace
}  // namespace tremio
