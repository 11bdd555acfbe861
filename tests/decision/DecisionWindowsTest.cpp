#include <QRegularExpression>

#include "support/WindowTest.h"

namespace tremio {
namespace {

constexpr char kUncertainty[] = "DecisionIncertidumbre";
constexpr char kRisk[] = "DecisionRiesgoNobayesiano";

class DecisionWindowsTest : public WindowTest {
protected:
    struct Refusal {
        Entries entries;
        std::string message;
        const char* focus = "Título";
    };

    struct Turn {
        const char* arrow;
        const char* heading;
        const char* arrowsThen;
    };

    /// Each is typed over the example.
    void expectRefusals(const char* command, const std::vector<Refusal>& refusals) {
        const std::string name = windowName();
        for (const Refusal& refusal : refusals) {
            load(example());
            fill(refusal.entries);
            control("Título").setFocus();
            EXPECT_EQ(click(command), refusal.message);
            ASSERT_EQ(windowName(), name);
            EXPECT_EQ(focus(), refusal.focus) << refusal.message;
        }
    }

    std::string arrows() const {
        std::string names;
        for (const QPushButton* button :
             window().findChildren<QPushButton*>(QRegularExpression("volver|\\d|Continuar"))) {
            if (button->isVisible()) names += button->objectName().toStdString() + ' ';
        }
        return names;
    }

    void expectTurns(const std::vector<Turn>& turns) {
        for (const Turn& turn : turns) {
            ASSERT_EQ(click(turn.arrow), "");
            EXPECT_THAT(report(), HasSubstr(turn.heading));
            EXPECT_EQ(arrows(), turn.arrowsThen);
        }
    }

    std::ptrdiff_t shownCells() const {
        return std::ranges::count_if(window().findChildren<QLineEdit*>(QRegularExpression("^C")), &QWidget::isVisible);
    }
};

TEST_F(DecisionWindowsTest, UncertaintyLeafsThroughItsCriteria) {
    open(kUncertainty);
    load(example());
    expectTurns({
        {"Resolver", "Alternativa 4 :\t\t-110\n", "volver forward1 "},
        {"forward1", "MAXIMAX", "Back1 forward2 "},
        {"forward2", "LAPLACE", "Continuar2 Continuar1 "},
        {"Continuar1", "Alternativa: 3 :\t 78\n", "NoContinuar2 "},
    });
    EXPECT_THAT(squeezed(print()),
                AllOf(HasSubstr("INCERTIDUMBRE Solución al problema: Tamaño"), HasSubstr("ALFA: 0.6")));
    EXPECT_THAT(report(), HasSubstr("HURWICZ"));
    expectTurns({
        {"NoContinuar2", "LAPLACE", "Continuar2 Continuar1 "},
        {"Continuar2", "MAXIMAX", "Back1 forward2 "},
    });

    open(kUncertainty);
    type("Alfa", "7,5");
    expectTurns({
        {"Resolver", "WALD", "volver forward1 "},
        {"forward1", "MAXIMAX", "Back1 forward2 "},
        {"forward2", "LAPLACE", "NoContinuar "},
        {"NoContinuar", "MAXIMAX", "Back1 forward2 "},
        {"Back1", "WALD", "volver forward1 "},
    });
    EXPECT_THAT(print(), AllOf(HasSubstr("LAPLACE"), Not(HasSubstr("HURWICZ"))));
    click("volver");
    EXPECT_THAT(visibleWindows(), ElementsAre(kUncertainty));
}

TEST_F(DecisionWindowsTest, RiskLeafsThroughItsCriteriaAndPrintsTheMeansOnASheetOfTheirOwn) {
    open(kRisk);
    load(example());
    expectTurns({
        {"Resolver", "1 domina simplemente a la alternativa 2", "volver forward1 "},
        {"forward1", "1 domina estocasticamente a la alternativa 3", "Back1 forward2 "},
        {"forward2", "alternativas 4 :\t 75", "back2 "},
    });
    const std::string printed = print();
    const std::size_t pageBreak = printed.find('\f');
    EXPECT_THAT(printed.substr(0, pageBreak),
                AllOf(HasSubstr("DE RIESGO"), HasSubstr("SIMPLE"), HasSubstr("ESTOCÁSTICA")));
    EXPECT_THAT(squeezed(printed.substr(pageBreak)), testing::StartsWith("CRITERIO DEL VALOR MEDIO"));
    expectTurns({{"back2", "ESTOCÁSTICA", "Back1 forward2 "}, {"Back1", "SIMPLE", "volver forward1 "}});
}

TEST_F(DecisionWindowsTest, TheFocusFollowsTheArrows) {
    open(kRisk);
    load(example());
    click("Resolver");
    control("forward1").setFocus();
    // Straight to the next arrow, which a reader hears of alone.
    std::vector<std::string> moves;
    const QObject listening;
    connect(qApp, &QApplication::focusChanged, &listening, [&moves](QWidget* /*before*/, QWidget* now) {
        if (now) moves.push_back(now->objectName().toStdString());
    });
    for (const char* next : {"forward2", "back2", "Back1", "volver"}) {
        moves.clear();
        press(Qt::Key_Return);
        EXPECT_EQ(focus(), next);
        EXPECT_THAT(moves, ElementsAre(next));
    }
}

TEST_F(DecisionWindowsTest, UncertaintyChecksAlternativeByAlternativeAndThenTheCoefficient) {
    const std::string range = " no es correcto, debe introducir un valor comprendido entre ";
    open(kUncertainty);
    expectRefusals(
        "Resolver",
        {
            {{{"C1(1)", ""}, {"Alfa", "2"}}, "Debe completar la tabla de resultados "},
            {{{"C1(1)", ""}, {"C3(0)", "x"}}, "Debe completar la tabla de resultados"},
            {{{"C1(3)", "1e9"}}, "El valor de los resulatdos" + range + "-999999999 y 999999999"},
            {{{"C3(3)", "-1e9"}}, "El valor de los resultados" + range + "-999999999 y 999999999"},
            {{{"C3(3)", "-999999999"}, {"Alfa", "1.01"}}, "El valor del coeficiente de optimismo" + range + "0 y 1"},
            {{{"Alfa", "-.1"}}, "El valor del coeficiente de optimismo" + range + "0 y 1"},
            // Numbers too large for the machine are out of range too.
            {{{"C1(3)", "1e999"}}, "El valor de los resulatdos" + range + "-999999999 y 999999999"},
            {{{"Alfa", "1e999"}}, "El valor del coeficiente de optimismo" + range + "0 y 1"},
        });
}

TEST_F(DecisionWindowsTest, RiskChecksEveryCellAndThenEveryProbability) {
    const auto wrong = [](const std::string& state) {
        return "El valor de la probabilidad del estado de la naturaleza número " + state +
               " no es correcto, introduzca un valor comprendido entre 0 y 1";
    };
    open(kRisk);
    expectRefusals("Resolver", {
                                   {{{"C1(4)", "2"}, {"C3(4)", ""}}, "Debe Completar la tabla"},
                                   {{{"C2(0)", "-1.1e37"}}, "Debe Completar la tabla"},
                                   {{{"C1(4)", "1.5"}, {"C2(4)", "5"}}, wrong("1"), "C1(4)"},
                                   {{{"C1(4)", "0"}, {"C2(4)", "1"}, {"C3(4)", "-.1"}}, wrong("3"), "C3(4)"},
                               });
}

TEST_F(DecisionWindowsTest, ABadCountIsRefusedAndLeavesTheTable) {
    for (const std::string command : {"RediseñarTabla", "Resolver"}) {
        open(kUncertainty);
        expectRefusals(
            command.c_str(),
            {
                {{{"NumEstados", "8"}, {"NumAlternativas", "x"}}, "Seleccione el número de estados", "C1(0)"},
                {{{"NumEstados", "1"}, {"NumAlternativas", "2.5"}}, "Seleccione el número de alternativas", "C1(0)"},
            });
        EXPECT_EQ(shownCells(), 3 * 4);

        open(kRisk);
        const char* const focus = command == "Resolver" ? "Título" : "RediseñarTabla";
        expectRefusals(
            command.c_str(),
            {
                {{{"NumEstados", ""}, {"NumAlternativas", "0"}}, "Introduzca el Número de Alternativas", focus},
                {{{"NumEstados", "1e39"}, {"NumAlternativas", "1"}}, "Introduzca el Número de Estados", focus},
            });
        EXPECT_EQ(shownCells(), 3 * 5);
    }
}

TEST_F(DecisionWindowsTest, ResolverFirstShowsTheBlockOfTheCounts) {
    open(kUncertainty);
    load(example());
    pick("NumEstados", "4");
    EXPECT_EQ(click("Resolver"), "Debe completar la tabla de resultados");
    EXPECT_EQ(shownCells(), 4 * 4);

    // The third alternative's results become the probabilities, in plain sight.
    open(kRisk);
    load(example());
    type("NumAlternativas", "2.0");
    EXPECT_THAT(click("Resolver"), HasSubstr("número 1 no es correcto"));
    EXPECT_EQ(focus(), "C1(2)");
    EXPECT_EQ(text("lblAlternativa(2)"), "Ps");
    EXPECT_EQ(shownCells(), 3 * 3);

    pick("NumAlternativas", "4");
    click("RediseñarTabla");
    EXPECT_EQ(save(), example());

    // A file may hide a single cell of its block.
    load(withLine(example(), 6, "#FALSE#"));
    click("Resolver");
    click("volver");
    EXPECT_TRUE(shown("C1(0)"));
}

TEST_F(DecisionWindowsTest, FilesKeepHiddenCellsAndNuevoKeepsOnlyTheTitle) {
    // The line is that of the hidden cell of state 7 and alternative 2.
    for (const auto& [name, line, firstCells] : {std::tuple{kUncertainty, 34, 4 * 4}, {kRisk, 35, 3 * 5}}) {
        open(name);
        EXPECT_EQ(shownCells(), firstCells);
        click("RediseñarTabla");
        const std::string fresh = save();

        const std::string file = withLine(example(), line, "\"oculto\"");
        EXPECT_EQ(load(file), "");
        EXPECT_EQ(text("C7(1)"), "oculto");
        EXPECT_EQ(save(), file);

        fill({{"NumEstados", "7"}, {"NumAlternativas", "7"}});
        click("RediseñarTabla");
        click("nuevo");
        EXPECT_EQ(save(), withLine(fresh, 1, linesOf(file).front()));
    }
}

TEST_F(DecisionWindowsTest, ARiskFileStoresTheHeadingsAsTheyStand) {
    open(kRisk);
    const std::vector<std::string> first = linesOf(save());
    ASSERT_EQ(first.size(), 147);
    EXPECT_EQ(first[145] + first[146], "\"Ps\"33023");

    pick("NumAlternativas", "1");
    click("RediseñarTabla");
    load(fileOf(first));
    EXPECT_EQ(text("lblAlternativa(1)"), "Alternativa2");
    EXPECT_EQ(control<Label>("lblAlternativa(4)").backColor(), 33023);
    EXPECT_EQ(click("Resolver"), "Debe Completar la tabla");
    EXPECT_EQ(linesOf(save()), first);
}

}  // namespace
}  // namespace tremio
