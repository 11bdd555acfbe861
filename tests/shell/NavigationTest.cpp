#include <QDesktopServices>
#include <QEventLoop>
#include <QTextBrowser>
#include <QTimer>

#include "shell/AInicio.h"
#include "shell/Menus.h"
#include "shell/ReportWindow.h"
#include "support/WindowTest.h"

namespace tremio {
namespace {

using NavigationTest = WindowTest;

TEST_F(NavigationTest, TheSplashGivesWayToTheMainMenu) {
    window().hide();
    AInicio splash(navigator);
    splash.show();
    auto* timer = splash.findChild<QTimer*>("Temporizador(1)");
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_THAT(visibleWindows(), ElementsAre("AInicio"));

    QEventLoop waiting;
    connect(timer, &QTimer::timeout, &waiting, &QEventLoop::quit);
    waiting.exec();
    EXPECT_THAT(visibleWindows(), ElementsAre("APrincipal"));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(NavigationTest, EveryEntryLeadsToItsWindowAndBack) {
    for (const Menu& menu : menuTree()) {
        for (const MenuEntry& entry : menu.entries) {
            open(entry.target);
            EXPECT_THAT(visibleWindows(), ElementsAre(entry.target));
            for (const auto* button : window().findChildren<QAbstractButton*>()) {
                if (button->toolTip() != "Volver") continue;
                click(button->objectName().toStdString());
                EXPECT_THAT(visibleWindows(), ElementsAre(menu.name));
            }
        }
    }
}

TEST_F(NavigationTest, AWindowOpensWhereTheLastStoodAndKeepsItsContents) {
    open("TeoriaColas");
    type("Lambda", "12");
    const QRect place(40, 60, 900, 600);
    window().setGeometry(place);
    const Window& left = window();
    click("gohome");
    EXPECT_EQ(window().geometry(), place);
    EXPECT_EQ(left.windowHandle(), nullptr) << "a hidden window holds on to its backing store";

    open("TeoriaColas");
    EXPECT_EQ(text("Lambda"), "12");
    EXPECT_EQ(focus(), "Lambda");
}

TEST_F(NavigationTest, TabVisitsTheBodyThenTheFootThenTheBand) {
    open("TeoriaColas");
    std::string visited;
    do {
        visited += focus() + ' ';
        press(Qt::Key_Tab);
    } while (focus() != "Título" && visited.size() < 500);
    EXPECT_EQ(visited,
              "Título ColaIlimitada LLegadas Servicios S Lambda Nu nuevo abrir guardar Resolver gohome ayuda minimizar "
              "cerrar ");
    control("gohome").setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(windowName(), kMainMenu);
}

TEST_F(NavigationTest, HelpMinimiseAndClose) {
    open("TeoriaColas");
    QTextBrowser opener;
    QUrl opened;
    connect(&opener, &QTextBrowser::anchorClicked, [&](const QUrl& url) { opened = url; });
    QDesktopServices::setUrlHandler("file", &opener, "anchorClicked");
    click("ayuda");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opened.toLocalFile(), QApplication::applicationDirPath() + "/TremioAyuda.hlp");

    click("minimizar");
    EXPECT_TRUE(window().isMinimized());

    EXPECT_EXIT(
        {
            QTimer::singleShot(0, &control<Button>("cerrar"), &Button::click);
            QTimer::singleShot(5000, [] { QApplication::exit(1); });
            std::_Exit(QApplication::exec());
        },
        testing::ExitedWithCode(0), "");
}

// A second window on the screen is a way back to the data that bypasses the chart's own buttons.
TEST_F(NavigationTest, AChartGoesWhenItsDataCanBeEditedAgain) {
    open("ControlCal_V");
    load(example());
    click("Resolver");
    navigator.window("ControlCal_V").present();
    EXPECT_THAT(visibleWindows(), ElementsAre("ControlCal_V"));
}

/// Stands above the main menu and counts its activations.
class CountingReport : public ReportWindow {
public:
    static constexpr char kName[] = "Informe";

    explicit CountingReport(Navigator& navigator) : ReportWindow(navigator, {kName, "", {}}) {
        followEditsIn(navigator.window(kMainMenu));
    }

    int activations = 0;

private:
    void Form_Activate() override { ++activations; }
};

TEST_F(NavigationTest, OnlyNavigationAndAReturnFromTheDataActivateAReport) {
    navigator.add<CountingReport>();
    auto& counting = navigator.window<CountingReport>();
    counting.present();
    switchTo("Informe");
    const int first = counting.activations;

    print();
    QWidget otherProgram;
    otherProgram.show();
    otherProgram.activateWindow();
    QApplication::processEvents();
    switchTo("Informe");
    EXPECT_EQ(counting.activations, first);

    counting.present();
    EXPECT_EQ(counting.activations, first + 1);
    switchTo(kMainMenu);
    switchTo("Informe");
    EXPECT_EQ(counting.activations, first + 2);
}

}  // namespace
}  // namespace tremio
