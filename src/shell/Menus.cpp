#include "shell/Menus.h"

#include "shell/MenuWindow.h"

namespace tremio {

const std::vector<Menu>& menuTree() {
    // clang-format off
    static const std::vector<Menu> menus = {
        {kMainMenu, "Tremio", nullptr, {
            {"Teoría de Juegos", "games", "Juegos"},
            {"Teoría de la Decisión", "decision", "DecisionTeoria"},
            {"Localización", "location", "Localizacion_P"},
            {"Teoría de Colas", "queue", "TeoriaColas", "Image5"},
            {"Gestión de Inventarios", "inventory", "GestiónDeInventarios"},
            {"Selección de Equipos y Tecnología", "equipment", "SelecEquipos", "Image9"},
            {"Productividad", "productivity", "Productividad", "Image8"},
            {"Curvas de Experiencia", "experience", "C_Experiencia", "Image13"},
            {"Control Estadístico de Calidad", "quality", "ControlCal", "Image14"},
            {"Distribución Física de las Instalaciones", "layout", "DistribucionFisica"},
        }, "Tremio - Menú Principal"},
        {"Juegos", "Teoría de Juegos", kMainMenu, {
            {"Juegos con 2  jugadores", "two-players", "Juegos_2"},
            {"Juegos con 3 jugadores", "three-players", "Juegos_3"},
            {"Juegos con n estrategias", "table", "Juegos_n"},
        }},
        {"DecisionTeoria", "Teoría de la Decisión", kMainMenu, {
            {"Toma de decisiones en ambiente de incertidumbre", "uncertainty", "DecisionIncertidumbre"},
            {"Toma de decisiones en ambiente de riesgo", "risk", "DecisionRiesgoNobayesiano"},
            {"Métodos Multicriterio", "criteria", "DecisionMulticriterio"},
        }},
        {"DecisionMulticriterio", "Métodos Multicriterio", "DecisionTeoria", {
            {"Electra 1", "graph", "DecisionElectra1"},
            {"Electra 2", "ranking", "DecisionElectra2"},
        }},
        {"Localizacion_P", "Localización", kMainMenu, {
            {"Centro de Gravedad", "gravity", "Localizacion_CG"},
            {"Ponderación de Factores", "weights", "Localizacion_PF"},
        }},
        {"GestiónDeInventarios", "Gestión de Inventarios", kMainMenu, {
            {"Inventarios con demanda independiente", "order", "GI_DemandaIndependiente"},
            {"Inventarios con demanda dependiente: MRP", "materials", "GI_MRP", "Image7"},
        }},
        {"GI_DemandaIndependiente", "Inventarios con Demanda Independiente", "GestiónDeInventarios", {
            {"Cantidad Económica de Pedido", "order", "GI_CantidadEconómicaPedido", "Image3"},
            {"Cantidad Económica de Pedido con Suministro Gradual", "gradual", "GI_CEPGradual", "Image9"},
            {"Cantidad Económica de Pedido con Ruptura", "shortage", "GI_CEPRuptura", "Image8"},
            {"Cantidad Económica de Pedido con Descuentos", "discount", "GI_CEPDescuento", "Image7"},
        }},
        {"SelecEquipos", "Selección de Equipos y Tecnología", kMainMenu, {
            {"Criterio de Ponderación de Factores", "weights", "Selec_Pond", "Image7"},
            {"Criterio del VAN", "money", "Selec_Van", "Image6"},
            {"Costes Totales", "costs", "Select_C_Totales", "Image8"},
        }},
        {"Productividad", "Productividad", kMainMenu, {
            {"Productividad Parcial", "partial", "Productividad_Simple", "Image6"},
            {"Productividad Global", "total", "Productividad_Global", "Image7"},
        }},
        {"ControlCal", "Control Estadístico de la Calidad", kMainMenu, {
            {"Control por Variables", "variables", "ControlCal_V", "Image1"},
            {"Control por Atributos", "attributes", "ControlCal_AtribP"},
            {"Control por Número de Defectos", "defects", "ControlCal_NDef"},
        }},
        {"DistribucionFisica", "Distribución Física de las Instalaciones ", kMainMenu, {
            {"Análisis Carga-Distancia", "route", "Distribucion_CargaDistancia"},
            {"Equilibrado de Líneas de fabricación y montaje", "line", "Distribucion_Equlibrado"},
        }},
    };
    // clang-format on
    return menus;
}

void registerMenus(Navigator& navigator) {
    for (const Menu& menu : menuTree()) {
        navigator.add(menu.name, [&navigator, &menu] { return std::make_unique<MenuWindow>(navigator, menu); });
    }
}

}  // namespace tremio
