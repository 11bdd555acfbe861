#include <QAccessible>
#include <QChartView>
#include <QLineSeries>
#include <QScrollArea>

#include "support/WindowTest.h"

namespace tremio {
namespace {

using Texts = std::vector<std::string>;

class ControlCalTest : public WindowTest {
protected:
    struct Refusal {
        Entries entries;
        std::string message;
    };

    /// Types each case over the same valid problem.
    void expectRefusals(const Entries& valid, const std::vector<Refusal>& cases) {
        const std::string name = windowName();
        for (const Refusal& bad : cases) {
            fill(valid);
            fill(bad.entries);
            EXPECT_EQ(click("Resolver"), bad.message) << bad.entries.front().first << bad.entries.front().second;
            ASSERT_EQ(windowName(), name);
        }
    }

    Texts cells(const QString& array, int from, int to) const {
        Texts texts;
        for (int i = from; i < to; ++i) texts.push_back(text(elementName(array, i).toStdString()));
        return texts;
    }

    /// How many elements of each array are shown.
    std::vector<int> shownOf(const QStringList& arrays) const {
        std::vector<int> counts;
        for (const QString& array : arrays) {
            const auto elements = window().findChildren<QWidget*>(QRegularExpression('^' + array + "\\("));
            counts.push_back(static_cast<int>(std::ranges::count_if(elements, isShown)));
        }
        return counts;
    }

    std::vector<int> pointsOfEachSeries() const {
        std::vector<int> counts;
        for (QAbstractSeries* series : control<QChartView>("MSChart1").chart()->series()) {
            counts.push_back(qobject_cast<QLineSeries*>(series)->count());
        }
        return counts;
    }

    /// What a reader calls the control.
    std::string spokenName(const std::string& name) const {
        return QAccessible::queryAccessibleInterface(&control(name))->text(QAccessible::Name).toStdString();
    }

    std::string redraw(const std::string& count) {
        type("Nmuestras", count);
        return click("Rediseñar");
    }
};

const std::string kNotANumber = "Todas las casillas deben contener una valor numérico";
const std::string kSizeNotANumber = "Todas las casillas deben tener un valor numérico";
const std::string kBadCount = "El número de muestras debe estar comprendido entre 1 y 45";
const std::string kBadDefects = "El número de defectos en cada muestra debe estar comprendido entre 0 y 99999";

TEST_F(ControlCalTest, EachExampleSavesBackAndLosesOneSample) {
    struct Case {
        const char* data;
        const char* chart;
        const char* point;
        const char* heading;
    };
    const Case cases[] = {
        {"ControlCal_V", "ControlCal_V_Sol", "El punto 7 está", "Gráfico de Medias"},
        {"ControlCal_AtribP", "ControlCAl_AtribP_Sol", "El punto 9 está", "Gráfico p."},
        {"ControlCal_NDef", "ControlCal_NDef_Sol1", "El punto 10 está", "Tamaño muestral variable."},
    };
    for (const Case& one : cases) {
        open(one.data);
        EXPECT_EQ(load(example()), "");
        EXPECT_EQ(save(), example());
        const int count = std::stoi(text("Nmuestras"));
        EXPECT_EQ(click("Resolver"), "");
        EXPECT_THAT(visibleWindows(), ElementsAre(one.chart));
        EXPECT_THAT(report(), HasSubstr(one.point));
        EXPECT_EQ(pointsOfEachSeries(), std::vector(4, count));
        EXPECT_THAT(squeezed(print()), AllOf(HasSubstr(one.heading), HasSubstr("no está bajo control estadístico")));

        click("Recalcular");
        EXPECT_FALSE(shown("Recalcular"));
        EXPECT_EQ(pointsOfEachSeries(), std::vector(4, count - 1));
        EXPECT_THAT(squeezed(print()), HasSubstr("proceso está bajo control estadístico"));
        click("volver");
        EXPECT_EQ(text("Nmuestras"), std::to_string(count - 1));
    }
}

TEST_F(ControlCalTest, TheVariablesChartsFormAChainOverTheSamplesLeft) {
    open("ControlCal_V");
    fill({{"Nmuestras", "6"}, {"Tmuestras", "4"}});
    fillArray("M", {"30", "13.5", "10", "10.1", "10.2", "10.3", "after"});
    fillArray("S", {"1", "1.1", "1", "1.2", "1", "1.3"});
    click("Resolver");
    click("ControlDesviaciones");
    EXPECT_THAT(report(), HasSubstr("Smedia:\t\t 1.1\n"));
    EXPECT_THAT(pointsOfEachSeries(), ElementsAre(1, 1, 1, 1));
    click("volver");
    EXPECT_THAT(report(), HasSubstr("Media:\t\t 13.5\n"));
    click("volver");
    EXPECT_THAT(cells("M", 0, 3), ElementsAre("13.5", "after", "after"));

    click("Option2");
    type("Nmuestras", "5");
    fillArray("M", {"10", "10.1", "10.2", "10.3", "10.4"});
    fillArray("S", {"1", "9", "1", "2", "1"});
    click("Resolver");
    EXPECT_FALSE(shown("ControlDesviaciones"));
    click("ControlRecorridos");
    EXPECT_THAT(report(), AllOf(HasSubstr("Recorrido Medio :\t 2.8\n"), HasSubstr("El punto 2 está")));
    click("volver");
    EXPECT_THAT(report(), HasSubstr("Media:\t\t 10.225\n\tSmedia:\t\t 1.25\n"));
}

TEST_F(ControlCalTest, OnlyRecalcularRemovesMoreAndMeanwhileHidesTheDeviations) {
    open("ControlCal_V");
    fill({{"Nmuestras", "8"}, {"Tmuestras", "4"}});
    fillArray("M", {"18", "12.5", "10", "10", "10", "10", "10", "10"});
    fillArray("S", Texts(8, "1"));
    click("Resolver");
    const std::string first = report();
    print();
    click("Redibujar");
    EXPECT_EQ(report(), first);
    EXPECT_TRUE(shown("ControlDesviaciones"));

    click("Recalcular");
    EXPECT_THAT(report(), HasSubstr("El punto 1 está"));
    EXPECT_FALSE(shown("ControlDesviaciones"));
    click("Recalcular");
    EXPECT_THAT(report(), HasSubstr("La media del proceso está bajo control"));
    EXPECT_TRUE(shown("ControlDesviaciones"));
}

TEST_F(ControlCalTest, SaysSoWhenNoSampleIsLeft) {
    const std::string none = "No quedan muestras: todas estaban fuera de los límites de control";
    open("ControlCal_V");
    fill({{"Nmuestras", "2"}, {"Tmuestras", "5"}, {"M(0)", "1"}, {"S(0)", "1"}, {"M(1)", "90"}, {"S(1)", "1"}});
    click("Resolver");
    click("Recalcular");
    EXPECT_THAT(report(), testing::EndsWith("_  \n\t  \n\t" + none));
    EXPECT_FALSE(shown("Recalcular"));
    EXPECT_THAT(pointsOfEachSeries(), ElementsAre());
    EXPECT_THAT(squeezed(print()), HasSubstr("_ " + none + " La media del proceso no está bajo control estadístico"));
    click("ControlDesviaciones");
    EXPECT_THAT(report(), HasSubstr(none));
}

TEST_F(ControlCalTest, RemovalFromAFullTableMovesOnlyTheColumnsThatTheChartReads) {
    open("ControlCal_AtribP");
    type("Nmuestras", "45");
    fillArray("r", Texts(45, "2"));
    fill({{"r(3)", "40"}, {"r(4)", "41"}, {"r(44)", "3"}, {"tamano(44)", "kept"}});
    click("Option2");
    type("NPTMuestra", "100");
    click("Resolver");
    EXPECT_EQ(windowName(), "ControlCal_AtribNP_Sol");
    EXPECT_THAT(squeezed(report()), HasSubstr("El punto 4 está fuera de los límites de control El punto 5 está"));
    click("volver");
    EXPECT_EQ(text("Nmuestras"), "43");
    EXPECT_THAT(cells("r", 2, 5), ElementsAre("2", "2", "2"));
    EXPECT_THAT(cells("r", 42, 45), ElementsAre("3", "", ""));
    EXPECT_EQ(text("tamano(44)"), "kept");
}

TEST_F(ControlCalTest, AFractionalCountIsItsWholePartOnScreenOnPaperAndAfterwards) {
    open("ControlCal_NDef");
    fill({{"Nmuestras", "3.9"}, {"TMuestra", "7"}});
    fillArray("r", {"31", "1", "16", "x"});
    click("Resolver");
    EXPECT_EQ(windowName(), "ControlCal_NDef_Sol");
    for (const std::string& page : {report(), print()}) {
        EXPECT_THAT(squeezed(page), HasSubstr("Número de muestras: 3 Tamaño de las muestras: 7 LC: 16 "));
    }
    click("volver");
    EXPECT_EQ(text("Nmuestras"), "2");
}

TEST_F(ControlCalTest, ASampleShownOnItsLimitStaysOnScreenOnPaperAndInTheData) {
    open("ControlCal_NDef");
    fill({{"Nmuestras", "4"}, {"TMuestra", "1"}});
    fillArray("r", {"1", "1", "1", "7.472136"});
    click("Resolver");
    for (const std::string& page : {report(), print()}) {
        EXPECT_THAT(squeezed(page),
                    AllOf(HasSubstr("LSC: 7.472136 "), Not(HasSubstr("fuera")), HasSubstr("está bajo control")));
    }
    click("volver");
    EXPECT_EQ(text("Nmuestras"), "4");
}

TEST_F(ControlCalTest, VariablesChecksInTheirOrder) {
    const std::string count = "El número de muestras debe estar entre 1 y 45";
    const std::string numbers = "Todas las casillas deben contener un valor numérico";
    open("ControlCal_V");
    expectRefusals(
        {{"Nmuestras", "2"}, {"Tmuestras", "25"}, {"M(0)", "0"}, {"S(0)", "0"}, {"M(1)", "99999"}, {"S(1)", "1"}},
        {
            {{{"Nmuestras", ""}}, count},
            {{{"Nmuestras", "45.5"}}, count},
            {{{"Nmuestras", "2x"}}, numbers},
            {{{"Tmuestras", ""}}, numbers},
            {{{"S(1)", ""}, {"M(0)", "-1"}, {"Tmuestras", "1"}}, numbers},
            {{{"Tmuestras", "25.5"}, {"M(0)", "-1"}}, "El tamaño de las muestras debe estar entre 2 y 25"},
            {{{"M(1)", "99999.5"}, {"S(0)", "-1"}}, "Las medias deben tener un valor comprendido entre 0 y 99999"},
            {{{"S(0)", "-1"}}, "Las desviaciones típicas deben tener un valor comprendido entre 0 y 99999"},
        });
}

TEST_F(ControlCalTest, AttributesChecksInTheirOrder) {
    const std::string proportion =
        "Los datos introducidos en la tabla dan lugar a una proporción de unidades defectuosas errónea";
    open("ControlCal_AtribP");
    expectRefusals({{"Nmuestras", "2"}, {"r(0)", "3"}, {"r(1)", "4"}, {"tamano(0)", "50"}, {"tamano(1)", "50"}},
                   {
                       {{{"r(1)", "x"}, {"r(0)", "-1"}}, kNotANumber},
                       {{{"r(0)", "-1"}, {"Nmuestras", "2x"}}, kBadDefects},
                       {{{"Nmuestras", ""}}, kNotANumber},
                       {{{"Nmuestras", "1e30"}}, kNotANumber},
                       {{{"Nmuestras", "-3"}}, kBadCount},
                       {{{"tamano(0)", "5"}, {"tamano(1)", "1"}}, proportion},
                       {{{"tamano(1)", "0"}}, proportion},
                       {{{"tamano(1)", "5x"}}, proportion},
                       {{{"tamano(1)", "1e-320"}}, kResultOutOfRange},
                   });
    click("Option2");
    expectRefusals({}, {
                           {{{"NPTMuestra", ""}}, kSizeNotANumber},
                           {{{"NPTMuestra", "10000"}}, "El tamaño de muestra constante debe estar entre 0 y 9999"},
                           {{{"NPTMuestra", "0"}}, proportion},
                           {{{"NPTMuestra", "3"}}, proportion},
                       });
    type("NPTMuestra", "3.5");
    EXPECT_EQ(click("Resolver"), "");
}

TEST_F(ControlCalTest, DefectsChecksInTheirOrder) {
    open("ControlCal_NDef");
    expectRefusals({{"Nmuestras", "2"}, {"TMuestra", "1"}, {"r(0)", "0"}, {"r(1)", "4"}},
                   {
                       {{{"Nmuestras", "46"}}, kBadCount},
                       {{{"Nmuestras", "2x"}, {"r(0)", "-1"}}, kNotANumber},
                       {{{"r(1)", ""}, {"r(0)", "-1"}}, kNotANumber},
                       {{{"r(0)", "100000"}, {"TMuestra", ""}}, kBadDefects},
                       {{{"TMuestra", ""}}, kNotANumber},
                       {{{"TMuestra", "0"}}, "El tamaño de las muestras debe estar entre 1 y 9999"},
                   });
    click("Option2");
    expectRefusals({{"N(0)", "1"}, {"N(1)", "9999"}},
                   {
                       {{{"N(1)", ""}, {"N(0)", "-1"}}, kSizeNotANumber},
                       {{{"N(1)", "10000"}, {"N(0)", "0"}}, "Los tamaños de las muestras deben estar entre 0 y 9999"},
                       {{{"N(0)", "0"}}, "Los tamaños de las muestras deben ser mayores que 0"},
                       {{{"N(1)", "1e-320"}}, kResultOutOfRange},
                   });
}

TEST_F(ControlCalTest, TheVariablesTableFollowsTheCountAndTheOption) {
    const QStringList arrays = {"K", "M", "S", "Lblk", "LblM", "LblS", "Lblr"};
    open("ControlCal_V");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 45, 3, 3, 3, 0));
    EXPECT_EQ(spokenName("S(15)"), "Muestra 16, Sk");
    redraw("16.5");
    click("Option2");
    EXPECT_THAT(shownOf(arrays), ElementsAre(16, 16, 16, 2, 2, 0, 2));
    EXPECT_TRUE(shown("LblMkRk") && !shown("LblMkSk"));
    EXPECT_EQ(spokenName("S(15)"), "Muestra 16, Rk") << "the name follows the heading shown";
    redraw("x");
    EXPECT_THAT(shownOf(arrays), ElementsAre(0, 0, 0, 0, 0, 0, 0));
    redraw("99999999999");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 45, 3, 3, 0, 3));

    fill({{"Titulo1", "Ejes"}, {"Tmuestras", "4"}, {"S(44)", "1"}});
    click("nuevo");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 45, 3, 3, 3, 0));
    EXPECT_EQ(text("Titulo1") + text("Nmuestras") + text("Tmuestras") + text("S(44)"), "Ejes");
    EXPECT_EQ(focus(), "Titulo1");
}

TEST_F(ControlCalTest, TheAttributesTableFollowsTheCountAndTheOption) {
    const QStringList arrays = {"K", "r", "tamano", "Lblk", "Lblr", "Lbltamano"};
    open("ControlCal_AtribP");
    EXPECT_FALSE(enabled("NPTMuestra"));
    redraw("20");
    fill({{"Nmuestras", "10"}, {"r(0)", "1"}, {"tamano(0)", "50"}});
    click("Option2");
    EXPECT_THAT(shownOf(arrays), ElementsAre(20, 20, 10, 2, 2, 0));

    type("NPTMuestra", "9");
    click("nuevo");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 0, 3, 3, 0));
    EXPECT_EQ(text("Nmuestras") + text("NPTMuestra") + text("r(0)") + text("tamano(0)"), "50");
    type("Nmuestras", "1e30");
    click("Option1");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 45, 3, 3, 3));
}

TEST_F(ControlCalTest, TheAttributesOptionSetsWhetherAFileEnablesTheConstantSize) {
    open("ControlCal_AtribP");
    const std::string varying = example();
    std::string constant = withLine(withLine(withLine(varying, 3, "#FALSE#"), 4, "#TRUE#"), 8, "\"60\"");
    for (const int line : {5, 6, 7}) constant = withLine(constant, line, "#TRUE#");
    for (const auto& [file, enables] : {std::pair{varying, false}, {constant, true}}) {
        std::string flipped = file;
        for (const int line : {5, 6, 7}) flipped = withLine(flipped, line, enables ? "#FALSE#" : "#TRUE#");
        EXPECT_EQ(load(flipped), "");
        EXPECT_EQ(enabled("NPTMuestra"), enables);
        EXPECT_EQ(save(), file);
    }
}

TEST_F(ControlCalTest, TheDefectsTableFollowsTheCountAndTheOption) {
    const QStringList arrays = {"K", "r", "N", "Lblk", "Lblr", "Lbln"};
    open("ControlCal_NDef");
    EXPECT_THAT(shownOf(arrays), ElementsAre(45, 45, 0, 3, 3, 0));
    redraw("16");
    type("Nmuestras", "10");
    click("Option2");
    EXPECT_THAT(shownOf(arrays), ElementsAre(16, 16, 10, 2, 2, 2));
    EXPECT_FALSE(shown("TMuestra"));
    EXPECT_EQ(redraw("46"), kBadCount);
    EXPECT_THAT(shownOf(arrays), ElementsAre(0, 0, 0, 0, 0, 0));
    click("Option1");
    type("Nmuestras", "");
    click("Option2");
    EXPECT_THAT(shownOf(arrays), ElementsAre(0, 0, 45, 0, 0, 3));
}

TEST_F(ControlCalTest, AFileRestoresItsCaseAndNeedsExactlyOne) {
    open("ControlCal_NDef");
    const std::string constant = save();
    load(example());
    EXPECT_EQ(load(withLine(constant, 5, "#TRUE#")), kCouldNotOpen);
    EXPECT_FALSE(shown("TMuestra"));
    EXPECT_EQ(load(constant), "");
    EXPECT_TRUE(shown("TMuestra"));
    EXPECT_EQ(save(), constant);
}

/// Where a group of the table fits beside the settings, the table stands there, its first row in sight as the window
/// opens; where it goes below them, the settings take the page's width.
TEST_F(ControlCalTest, TheTableStandsBesideTheSettingsWhereAGroupFitsThere) {
    struct Case {
        const char* window;
        const char* problem;
        QSize size;
        bool beside;
    };
    const Case cases[] = {
        {"ControlCal_V", "example", {800, 600}, true},      {"ControlCal_V", "largest", {940, 600}, true},
        {"ControlCal_V", "largest", {1280, 700}, true},     {"ControlCal_V", "largest", {640, 400}, true},
        {"ControlCal_AtribP", "example", {800, 600}, true}, {"ControlCal_AtribP", "largest", {940, 600}, true},
        {"ControlCal_AtribP", "example", {700, 600}, true}, {"ControlCal_AtribP", "largest", {640, 400}, false},
        {"ControlCal_NDef", "example", {800, 600}, true},   {"ControlCal_NDef", "largest", {940, 600}, true},
        {"ControlCal_NDef", "example", {640, 400}, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.window) + " with its " + one.problem + " at " + std::to_string(one.size.width()));
        open(one.window);
        window().resize(one.size);
        take(one.problem);
        QApplication::processEvents();
        const QWidget& page = *window().findChild<QScrollArea*>()->widget();
        const auto placeOf = [&](const QWidget& widget) { return QRect(widget.mapTo(&page, QPoint()), widget.size()); };
        const QWidget& first = control("K(0)");
        const auto* const table = dynamic_cast<const Card*>(first.parentWidget());
        ASSERT_NE(table, nullptr);
        const QRect tablePlace = placeOf(*table);
        const QRect view(page.mapFrom(page.parentWidget(), QPoint()), page.parentWidget()->size());
        EXPECT_TRUE(tablePlace.left() >= view.left() && tablePlace.right() <= view.right())
            << tablePlace.left() << " to " << tablePlace.right() << " in " << view.left() << " to " << view.right();
        // The cards of the title, of the count and of the options.
        for (const char* name : {"Titulo1", "Nmuestras", "Option1"}) {
            const QWidget* settings = control(name).parentWidget();
            while (!dynamic_cast<const Card*>(settings)) settings = settings->parentWidget();
            const QRect place = placeOf(*settings);
            if (one.beside) {
                EXPECT_LT(place.right(), tablePlace.left()) << name;
            } else {
                EXPECT_EQ(std::pair(place.left(), place.right()), std::pair(tablePlace.left(), tablePlace.right()))
                    << name;
            }
        }
        if (!one.beside) continue;
        EXPECT_EQ(tablePlace.top(), placeOf(*control("Titulo1").parentWidget()).top());
        for (const QLineEdit* cell : table->findChildren<QLineEdit*>(QRegularExpression(R"(\(0\)$)"))) {
            if (cell->isVisible()) {
                EXPECT_TRUE(view.contains(placeOf(*cell))) << cell->objectName().toStdString();
            }
        }
        EXPECT_TRUE(view.contains(placeOf(first)));
    }
}

}  // namespace
}  // namespace tremio
