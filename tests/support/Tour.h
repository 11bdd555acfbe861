#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tremio {

/// How to get from a data window that holds its example, or its largest problem, to one of its report windows.
struct Visit {
    std::string data;
    std::string report;
    std::vector<std::string> steps = {"Resolver"};  ///< For `Driver::take`.
};

inline void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.report;
}

/// A visit to every report window.
inline const std::vector<Visit> kTour = {
    {"Juegos_2", "Juegos_2_Solucion", {"EstMixtas", "EstPuras", "Resolver"}},
    {"Juegos_3", "Juegos_3_Solucion", {"EstMixtas", "EstPuras", "Resolver"}},
    {"Juegos_n", "Juegos_n_solucion"},
    {"DecisionIncertidumbre", "DecisionIncertidumbre_solucion"},
    {"DecisionRiesgoNobayesiano", "DecisionRiesgoNobayesiano_solucion"},
    {"DecisionElectra1", "DecisionElectra1_solucion"},
    {"DecisionElectra2", "DecisionElectra2_solucion"},
    {"Localizacion_CG", "Localizacion_CG_Solucion"},
    {"Localizacion_PF", "Localizacion_PF_Solucion"},
    {"TeoriaColas", "TeoriaColas_Solucion"},
    {"GI_CantidadEconómicaPedido", "GI_CantidadEconómicaPedido_Solución"},
    {"GI_CEPGradual", "GI_CEPGradual_Solución"},
    {"GI_CEPRuptura", "GI_CEPRuptura_Solución"},
    {"GI_CEPDescuento", "GI_CEPDescuento_Solución"},
    {"GI_MRP", "GI_MRP_Solucion1"},
    {"Selec_Pond", "Selec_Pond_Solucion"},
    {"Selec_Van", "Selec_Van_Solucion"},
    {"Select_C_Totales", "Select_C_Totales_Sol", {"Option1", "Resolver"}},
    {"Select_C_Totales", "Select_C_Totales_Sol1"},
    {"Productividad_Simple", "Productividad_Simple_Solucion"},
    {"Productividad_Global", "Productividad_Global_Solucion"},
    {"C_Experiencia", "C_Experiencia_Sol"},
    {"ControlCal_V", "ControlCal_V_Sol"},
    {"ControlCal_V", "ControlCal_V_Sol2", {"Resolver", "ControlDesviaciones"}},
    {"ControlCal_V", "ControlCal_V_Sol3", {"Option2", "Resolver", "ControlRecorridos"}},
    {"ControlCal_AtribP", "ControlCAl_AtribP_Sol"},
    {"ControlCal_AtribP", "ControlCal_AtribNP_Sol", {"Option2", "NPTMuestra=200", "Resolver"}},
    {"ControlCal_NDef", "ControlCal_NDef_Sol", {"Option1", "TMuestra=10", "Resolver"}},
    {"ControlCal_NDef", "ControlCal_NDef_Sol1"},
    {"Distribucion_CargaDistancia", "Distribucion_Cargadistancia_Solucion"},
    {"Distribucion_Equlibrado", "Distribucion_Equilibrado_Solucion"},
};

}  // namespace tremio
