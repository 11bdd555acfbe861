#include "support/WindowTest.h"

namespace tremio {
namespace {

using testing::EndsWith;

const std::string kFrom0To1 = " no es correcto, debe introducir un valor comprendido entre 0 y 1";
const std::string kAnyCell = " no es correcto, debe introducir un valor comprendido entre -999999999 y 999999999";
const std::string kEnter = "Debe introducir el valor ";
constexpr char kIncomplete[] = "Debe completar la tabla de escalas de valoración";
constexpr char kAlternatives[] = "Seleccione el número de Alternativas";
constexpr char kCriteria[] = "Seleccione el número de Criterios";
constexpr char kRedraw[] = "Pulse Rediseñar Tabla para ajustar la tabla al número de alternativas y de criterios";
constexpr char kZeroWeight[] = "La suma de las ponderaciones no puede ser 0";
constexpr char kNotMoved[] = "Título";

class ElectreWindowTest : public WindowTest {
protected:
    struct Refusal {
        Entries entries;  ///< Typed over the example; often also with the fault of the check that follows.
        std::string message;
        std::string focus;
    };

    void expectRefusals(const std::string& name, const std::vector<Refusal>& refusals) {
        open(name);
        for (const Refusal& refusal : refusals) {
            load(example());
            fill(refusal.entries);
            control(kNotMoved).setFocus();
            EXPECT_EQ(click("Resolver"), refusal.message);
            ASSERT_EQ(windowName(), name);
            EXPECT_EQ(focus(), refusal.focus) << refusal.message;
        }
    }

    std::string redraw(const std::string& alternatives, const std::string& criteria) {
        fill({{"NumAlternativas", alternatives}, {"NumCriterios", criteria}});
        return click("RediseñarTabla");
    }
};

TEST_F(ElectreWindowTest, TheFirstMethodSolvesPrintsAndSolvesAgain) {
    open("DecisionElectra1");
    load(example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(visibleWindows(), ElementsAre("DecisionElectra1_solucion"));
    EXPECT_THAT(report(), AllOf(HasSubstr("Límite de concordancia\t\t0.7\nLímite de discordancia\t\t0.3\n"),
                                EndsWith("\n\nLa alternativa 1 domina a la alternativa 2 \n"
                                         "La alternativa 1 domina a la alternativa 4 \n\n"
                                         " NÚCLEO\n\nAlternativa 1 \nAlternativa 3 ")));
    EXPECT_THAT(squeezed(print()), HasSubstr("ELECTRA 1 Solución al problema: Elección de proveedor de envases"));

    click("volver");
    pick("NumCriterios", "1");  // The criteria that are still shown are left out.
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(report(), EndsWith("NÚCLEO\n\nAlternativa 1 "));
}

TEST_F(ElectreWindowTest, TheSecondMethodRanksAndPrintsWhatItShows) {
    open("DecisionElectra2");
    load(example());
    EXPECT_EQ(click("Resolver"), "");
    EXPECT_THAT(report(), AllOf(HasSubstr("\tC1: 0.8\tC2: 0.7\tC3: 0.6\n"), HasSubstr("\tD1: 2\tD2: 4\n")));
    // The strong relation has the chain 2, 1, 4, 3, 5.
    EXPECT_THAT(squeezed(report()), EndsWith("INVERSA Alternativa 1 2 2 2 Alternativa 2 1 1 1 Alternativa 3 4 4 4 "
                                             "Alternativa 4 3 3 3 Alternativa 5 5 5 5"));
    EXPECT_EQ(squeezed(print()), squeezed(report()));
}

TEST_F(ElectreWindowTest, TheFirstMethodChecksInOrder) {
    const std::string scale = "escalaValoracion";
    const std::string c = "IndiceConcordancia";
    const std::string d = "IndiceDiscordancia";
    // clang-format off
    expectRefusals("DecisionElectra1", {
        {{{scale, "1e10x"}, {c, ""}}, kEnter + "de la escala de valoración", scale},
        {{{scale, "-1"}, {c, ""}}, "El valor de la escala de valoración no es correcto, debe introducir un valor comprendico entre 0 y 999999999", kNotMoved},
        {{{c, "0,5"}, {d, ""}}, kEnter + "del índice de concordancia", c},
        {{{c, "1.01"}, {d, ""}}, "el valor del índice de concordancia" + kFrom0To1, kNotMoved},
        {{{d, ""}, {"C1(0)", ""}}, kEnter + "del índice de discordancia", d},
        {{{d, "-.5"}, {"C1(0)", ""}}, "el valor del índice dediscordancia" + kFrom0To1, d},
        {{{"C1(1)", ""}, {"C5(0)", ""}}, kIncomplete, "C5(0)"},
        {{{"C2(3)", "1e9"}, {"NumAlternativas", ""}}, "El valor de la escala de valoración" + kAnyCell, "C2(3)"},
        {{{"NumAlternativas", "7"}, {"NumCriterios", ""}}, kAlternatives, "NumAlternativas"},
        {{{"NumCriterios", "2.5"}, {"NumAlternativas", "3"}}, kCriteria, "NumCriterios"},
        {{{"NumAlternativas", "3"}, {scale, "0"}}, kRedraw, "RediseñarTabla"},
        {{{"NumAlternativas", "5"}}, kRedraw, "RediseñarTabla"},
        {{{"NumCriterios", "5"}}, kRedraw, "RediseñarTabla"},
        {{{scale, "0"}, {"C5(0)", "-.6"}}, "La escala de valoración debe ser mayor que 0", scale},
        {{{"C5(0)", "-.6"}}, kZeroWeight, "C5(0)"},
    });
    // clang-format on
}

TEST_F(ElectreWindowTest, TheSecondMethodChecksInOrder) {
    const std::string c = "IndicadorConcordancia";
    const std::string d = "IndicadorDiscordancia";
    const std::string unordered =
        "Los indicadores de concordancia deben estar ordenados de mayor a menor nivel de exigencia";
    // clang-format off
    const std::string beyondScale = "el valor del indicador de discordancia no es correcto, debe introducir un valor comprendido entre 0 y el alcance de la escala de valoración";
    expectRefusals("DecisionElectra2", {
        {{{"escalaValoracion", ""}, {c + '1', ""}}, kEnter + "de la escala de valoración", "escalaValoracion"},
        {{{c + '1', ""}, {c + '2', ""}}, kEnter + "del índice de concordancia número uno", c + '1'},
        {{{c + '1', "2"}, {c + '2', ""}}, "el valor del indicador de concordancia" + kFrom0To1, kNotMoved},
        {{{c + '2', "2"}, {c + '3', ""}}, "El valor del indicador de concordancia" + kFrom0To1, c + '2'},
        {{{c + '2', ".9"}, {c + '3', ""}}, kEnter + "del indicador de concordancia número tres", c + '3'},
        {{{c + '2', ".9"}, {d + '1', ""}}, unordered, c + '1'},
        {{{c + '3', ".75"}}, unordered, c + '1'},
        {{{d + '1', "10.5"}, {d + '2', ""}}, beyondScale, d + '1'},
        {{{d + '2', ""}}, kEnter + "del indicador de discordancia número dos", d + '2'},
        {{{d + '2', "1"}, {"C1(0)", ""}}, "Los indicadores de discordancia deben estar ordenados de menor a mayor nivel de exigencia", d + '1'},
        {{{"C1(0)", ""}}, kIncomplete, "C1(0)"},
        {{{"escalaValoracion", "0"}, {d + '1', "0"}, {d + '2', "0"}, {"NumCriterios", "1"}, {"C6(0)", "0"}}, kZeroWeight, "C6(0)"},
    });
    // clang-format on
}

TEST_F(ElectreWindowTest, RedrawingMovesTheWeightsRowAndKeepsTheTexts) {
    open("DecisionElectra1");
    load(example());
    EXPECT_EQ(redraw("0", "8"), kAlternatives);
    EXPECT_EQ(redraw("2", "8"), kCriteria);
    EXPECT_EQ(focus(), "escalaValoracion");
    EXPECT_TRUE(shown("C5(3)"));

    EXPECT_EQ(redraw("2", "3"), "");
    EXPECT_EQ(text("LblAlternativas(2)"), "Ponderación");
    EXPECT_TRUE(shown("C3(2)") && !shown("C4(0)") && !shown("C1(3)") && !shown("LblCriterios(3)"));

    redraw("6", "1");
    EXPECT_EQ(text("LblAlternativas(2)"), "Alternativa 3");
    EXPECT_EQ(text("C5(0)"), "0.4");
    type("C6(0)", "1");
    EXPECT_EQ(click("Resolver"), "Debe completar la fila de ponderaciones");
    type("C7(0)", "-1e9");
    EXPECT_EQ(click("Resolver"), "El valor de la ponderación" + kAnyCell);
    type("C7(0)", "-1");
    EXPECT_EQ(click("Resolver"), "");

    open("DecisionElectra2");
    redraw("1", "1");
    EXPECT_EQ(focus(), "C1(0)");
}

TEST_F(ElectreWindowTest, EachFileSavesBackAndNuevoKeepsOnlyItsTitle) {
    for (const auto& [name, other] :
         {std::pair("DecisionElectra1", "DecisionElectra2"), std::pair("DecisionElectra2", "DecisionElectra1")}) {
        open(name);
        const std::string first = save();
        redraw("1", "7");
        EXPECT_EQ(load(example()), "");
        EXPECT_EQ(load(example(other)), kCouldNotOpen);
        EXPECT_EQ(save(), example());

        click("nuevo");
        EXPECT_EQ(save(), withLine(first, 1, linesOf(example()).front()));
        EXPECT_EQ(text("NumAlternativas") + text("NumCriterios"), "44");
    }
}

}  // namespace
}  // namespace tremio
