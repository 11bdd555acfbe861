// A screen reader speaks a control's tip as its description: the tip says what that control holds or does.
#include <QAccessible>

#include "support/WindowTest.h"

namespace tremio {
namespace {

struct Tip {
    std::string window;
    std::string control;  ///< Its name, or the text of a heading that has none.
    std::string spoken;
};

// Tips that had been copied from a sibling control, and neighbours of theirs that were right as they stood.
const std::vector<Tip> kTips = {
    {"GI_MRP", "NArt", "Número de Artículos"},
    {"GI_MRP", "NSem", "Número de Semanas"},
    {"GI_MRP", "Rediseñar", "Ajusta las tablas al número de artículos y de semanas deseados"},
    {"GI_MRP", "ID(3)", "Inventario Disponible"},
    {"GI_MRP", "Stock(0)", "Stock de Seguridad"},
    {"GI_MRP", "Stock(1)", "Stock de Seguridad"},
    {"GI_MRP", "Stock(9)", "Stock de Seguridad"},
    {"GI_MRP", "S.S.", "Stock de Seguridad"},
    {"GI_MRP", "Art(0)", "Articulo"},
    {"GI_MRP", "Art(4)", "Artículo"},
    {"GI_MRP", "NoArticulo", "Artículo del que se muestran las recepciones programadas"},
    {"GI_MRP", "Recepciones Programadas", "Recepciones de Unidades Programadas"},
    {"GI_MRP", "Plan Maestro de Producción", "Unidades del Plan Maestro de Producción"},
    {"GI_MRP", "UniPA(0)", "Unidades del Plan Maestro de Producción"},
    {"Selec_Pond", "NFact", "Número de Factores"},
    {"Selec_Pond", "Rediseñar", "Ajusta la tabla al número de factores deseados"},
    {"Selec_Pond", "PuntuaB(2)", "Introduce Puntuación"},
    {"Selec_Van", "NVarA", "Duración en Años"},
    {"Selec_Van", "Rediseñar", "Ajusta la tabla al número de años deseados"},
    {"Selec_Van", "AX1(2)", "Flujo de Caja Año  2"},
    {"Juegos_n", "Rediseñar", "Ajusta la tabla al número de decisiones deseadas"},
    {"ControlCal_V", "LblM(1)", "Medias de las muestras"},
    {"ControlCal_V", "LblM(2)", "Media de las muestras"},
    {"ControlCal_V", "LblS(0)", "Desviaciones típicas de las muestras"},
    {"ControlCal_V", "Lblr(2)", "Recorrido medio de las muestras"},
    {"ControlCal_V", "Tmuestras", "Tamaño de esas muestras"},
    {"DecisionElectra1", "IndiceConcordancia", "Índice de concordancia en tanto por uno"},
    {"DecisionElectra1", "IndiceDiscordancia", "Índice de Discordancia en tanto por uno"},
    {"DecisionElectra2", "IndicadorConcordancia1", "Índice de concordancia en tanto por uno"},
    {"DecisionElectra2", "IndicadorDiscordancia1", "Índice de Discordancia en unidades de la escala de valoración"},
    {"Localizacion_PF", "f3(5)", "Puntuación de L6"},
};

class Tips : public WindowTest {
protected:
    QWidget& named(const std::string& name) const {
        for (QLabel* heading : window().findChildren<QLabel*>()) {
            if (heading->objectName().isEmpty() && heading->text() == toQt(name)) return *heading;
        }
        return control(name);
    }

    /// As a screen reader has it.
    std::string spoken(const std::string& name) const {
        QWidget& found = named(name);
        const QAccessibleInterface* const description = QAccessible::queryAccessibleInterface(&found);
        EXPECT_EQ(description->text(QAccessible::Description), found.toolTip()) << name;
        return found.toolTip().toStdString();
    }
};

TEST_F(Tips, EachSaysWhatItsOwnControlHolds) {
    for (const Tip& tip : kTips) {
        if (windowName() != tip.window) open(tip.window);
        EXPECT_EQ(spoken(tip.control), tip.spoken) << tip.window << ": " << tip.control;
    }
}

/// Where the option changes what a column holds, the tip over it changes with it, as its caption does.
TEST_F(Tips, FollowTheOptionThatTheyDependOn) {
    open("ControlCal_V");
    take("example");
    for (const auto& [option, secondColumn] : {std::pair("Option1", "Desviaciones típicas de las muestras"),
                                               std::pair("Option2", "Recorrido medio de las muestras")}) {
        click(option);
        int headings = 0;
        for (const Label* heading : window().findChildren<Label*>(QRegularExpression(R"(^(LblS|Lblr)\(\d\)$)"))) {
            if (!heading->isVisible()) continue;
            ++headings;
            EXPECT_EQ(spoken(heading->objectName().toStdString()), secondColumn) << option;
        }
        EXPECT_GT(headings, 0) << option;
    }

    open("TeoriaColas");
    for (const auto& [service, tip] : {std::pair("M", "Número medio de clientes atendidos por hora"),
                                       std::pair("G", "Número medio de clientes atendidos por hora"),
                                       std::pair("D", "Número de clientes atendidos por hora")}) {
        pick("Servicios", service);
        EXPECT_EQ(spoken("Nu"), tip) << service;
    }
}

}  // namespace
}  // namespace tremio
