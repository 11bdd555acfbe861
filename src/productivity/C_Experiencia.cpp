#include "productivity/C_Experiencia.h"

#include "core/Messages.h"
#include "core/Numeric.h"
#include "productivity/C_Experiencia_Sol.h"

namespace tremio::productivity {
namespace {

/// A fraction of a unit doesn't count.
int unitsIn(const TextBox* box) {
    return static_cast<int>(std::clamp<double>(box->number(), 0, kMostUnits));
}

Checks numberCheck(const TextBoxes& boxes) {
    return Checks().require(std::ranges::all_of(boxes, &TextBox::holdsNumber),
                            "Todas las Casillas deben contener un valor numérico");
}

}  // namespace

C_Experiencia::C_Experiencia(Navigator& navigator)
    : DataWindow(navigator, {.name = kName,
                             .caption = "Curvas de Experiencia",
                             .heading = {"Label11", "Curvas de Experiencia"},
                             .description = {"Label1(2)",
                                             "A medida que aumenta el número de unidades fabricadas disminuye el "
                                             "tiempo empleado en fabricar cada unidad. Con este tipo de problemas "
                                             "podrán obtenerse  los tiempos necesarios para ver cómo influye la "
                                             "experiencia en los trabajadores. "}}) {
    const auto entry = [](Label* caption, QWidget* control) {
        caption->setBuddy(control);
        return row({caption, spring(), control});
    };
    Card* const curve = card(column({
        entry(label("Label3", "Tasa de Aprendizaje (%)"), L),
        entry(label("Label4", "Tiempo en fabricar la 1ª unidad (horas)"), T1unid),
    }));
    Card* const units = new Card(this, "Frame2", "Tiempo en fabricar una unidad y Tiempo Total Acumulado:");
    units->holding(column({
        entry(label("Label6", "Nº Unidades"), N),
        label("Label1(1)",
              "(Número de unidades para las que desee calcular el tiempo empleado en fabricar cada una de ellas)")
            ->asNote(),
        entry(label("Label2", "Unidades Tiempo Total Acumulado"), NAcumulado),
        label("Label5", "(Unidades para las que desea calcular el tiempo total acumulado)")->asNote(),
        spring(),
    }));
    Label* const priceCaption = label("Label8", "Cálculo del Precio del pedido y Precio unitario: ");
    priceCaption->setBuddy(Check1);
    priceCaption->setMinimumHeight(theme::kControlHeight);
    Card* const price =
        card(column({row({priceCaption, Check1, spring()}), entry(Label10, CMdeO), entry(Label9, MgB), spring()}));
    setBody({card(titleField("Label1(0)")), grow(flow({grow(column({curve, grow(units)})), grow(price)}))});

    connect(Check1, &QCheckBox::toggled, this, &C_Experiencia::Check1_Click);
}

CurveProblem C_Experiencia::problem() const {
    return {.learningRate = L->number(),
            .firstTime = T1unid->number(),
            .listedUnits = unitsIn(N),
            .orderUnits = unitsIn(NAcumulado),
            .hourlyCost = CMdeO->number(),
            .margin = MgB->number(),
            .title = title(),
            .typedOrderUnits = NAcumulado->value()};
}

void C_Experiencia::Form_Load() {
    Check1_Click();
}

void C_Experiencia::Check1_Click() {
    setAllEnabled({Label9, Label10, CMdeO, MgB}, Check1->isChecked());
}

void C_Experiencia::nuevo_Click() {
    clearAll({L, T1unid, N, NAcumulado, CMdeO, MgB});
    Check1->setChecked(false);
}

Checks C_Experiencia::rangeChecks() const {
    Checks checks;
    checks.require(within(L->number(), 0, 100), "La Tasa de Aprendizaje debe estar comprendida entre 0 y 100");
    checks.require(within(T1unid->number(), 0, 999'999),
                   "El tiempo dedicado a la primera unidad debe estar comprendido entre 0 y 999999");
    checks.require(within(N->number(), 0, kMostUnits), "El Nº de Unidades debe estar comprendido entre 0 y 15");
    checks.require(within(NAcumulado->number(), 0, kMostUnits),
                   "El Nº de Unidades para calcular el Tiempo Total Acumulado debe estar comprendido entre 0 y 15");
    return checks;
}

void C_Experiencia::Resolver_Click() {
    // Each group of checks has its say, whatever the earlier ones found.
    bool sound = accept(rangeChecks());
    sound &= accept(numberCheck({L, T1unid, N, NAcumulado}));
    if (Check1->isChecked()) sound &= accept(numberCheck({CMdeO, MgB}));
    if (sound && accept(Checks().require(experienceCurve(problem()).has_value(), kResultOutOfRange))) {
        goTo(C_Experiencia_Sol::kName);
    }
}

void C_Experiencia::describeFile(FileFields& file) {
    file.texts({Titulo1, L, T1unid, N, NAcumulado, CMdeO, MgB});
    const int ticked = file.value(Check1->isChecked() ? 1 : 0);
    file.require(ticked == 0 || ticked == 1).then([this, ticked] { Check1->setChecked(ticked == 1); });
}

}  // namespace tremio::productivity
