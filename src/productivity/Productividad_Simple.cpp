#include "productivity/Productividad_Simple.h"

#include "core/Messages.h"
#include "core/Numeric.h"
#include "productivity/Productividad_Simple_Solucion.h"

namespace tremio::productivity {

Productividad_Simple::Productividad_Simple(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Productividad Parcial",
                             .heading = {.text = "Productividad Parcial"},
                             .description = {.text = "Es la relación entre la producción de un período y la cantidad "
                                                     "de cada uno de los recursos utilizados para obtenerla"},
                             .back = {"volver", "Productividad"}}) {
    Grid* const years = grid(
        {
            {spring(), field(label({}, "Año 0"), Anio0), field(label({}, "Año 1"), Anio1)},
            {label({}, "Factores Productivos"), Factores0, Factores1},
            {label({}, "Producción"), Produccion0, Produccion1},
        },
        kSpacing);
    setBody({card(titleField({})), grow(card(topLeft(years)))});
}

PartialProblem Productividad_Simple::problem() const {
    return {.title = title(),
            .years = {{{Anio0->value(), Factores0->value(), Produccion0->value()},
                       {Anio1->value(), Factores1->value(), Produccion1->value()}}}};
}

void Productividad_Simple::nuevo_Click() {
    Anio0->setValue("0");
    Anio1->setValue("0");
    clearAll({Factores0, Factores1, Produccion0, Produccion1});
}

Checks Productividad_Simple::checks() const {
    Checks checks;
    const auto check = [&](const TextBox* box, const std::string& subject, const char* missing, const char* wrong) {
        const std::string range = "comprendido entre 0 y 999999999";
        checks.require(box->holdsNumber(), subject + missing + range);
        checks.require(box->number() > 0 && box->number() <= kLargestAmount, subject + wrong + range);
    };
    // clang-format off
    check(Factores0, "El valor correspondiente a los factores productivos del año 0",
          " no ha sido introducido. Introduzca un valor ", " no es válido. Introduzca un nuevo valor");
    check(Produccion0, "El valor de la producción del año 0",
          " no ha sido introducido. Introduzca un valor ", " no es válido. Introduzca un nuevo valor ");
    check(Factores1, "El valor correspondiente a los factores productivos del año 1",
          " no ha sido intoroducido. Introduce un nuevo valor ", " no es válido. Introduce un nuevo valor ");
    check(Produccion1, "El valor de la producción del año 1",
          " no ha sido introducido. Introduce un nuevo valor ", " no es válido. Introduce un nuevo valor ");
    // clang-format on
    return checks.require(partialProductivity(problem()).has_value(), kResultOutOfRange);
}

void Productividad_Simple::Resolver_Click() {
    if (accept(checks())) goTo(Productividad_Simple_Solucion::kName);
}

void Productividad_Simple::describeFile(FileFields& file) {
    file.texts({Titulo1, Anio0, Anio1, Factores0, Factores1, Produccion0, Produccion1});
}

}  // namespace tremio::productivity
