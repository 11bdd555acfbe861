#include "layout/Distribucion_CargaDistancia.h"

#include "core/Numeric.h"
#include "layout/Distribucion_Cargadistancia_Solucion.h"

namespace tremio::layout {

Distribucion_CargaDistancia::Distribucion_CargaDistancia(Navigator& navigator)
    : FacilityWindow(navigator, {.name = kName,
                                 .caption = "Análisis Carga-Distancia",
                                 .heading = {"Label1", "Análisis Carga-Distancia"},
                                 .description = {"Label2",
                                                 "El análisis carga-distancia es una técnica para las distribuciones "
                                                 "por procesos. Se utiliza para comparar diferentes distribuciones en "
                                                 "planta de forma que se llegue a aquella distribución que minimice "
                                                 "el transporte de productos a lo largo de la instalación."},
                                 .back = {"Image5", "DistribucionFisica"}}) {
    setBody({
        card(flow({titleField("Label6"), field(label("Label3", "Productos"), NumActividades),
                   field(label("Label4", "Distancias"), NumDistancias), field(RediseñarTabla)})),
        tableCard(
            row({aligned(arrangeProducts(), Qt::AlignTop), aligned(arrangeDistances(), Qt::AlignTop)}, 3 * kSpacing)),
    });
}

Grid* Distribucion_CargaDistancia::arrangeProducts() const {
    auto* table = new Grid;
    table->place(LblActividadesAnteriores[0], 0, 1, 1, kPositions);
    table->place(LbltiemposOperacion[0], 0, kPositions + 1);
    for (int k = 0; k < kMostProducts; ++k) {
        table->place(LblActividades[k], k + 1, 0);
        for (int position = 0; position < kPositions; ++position) table->place(C[k][position], k + 1, position + 1);
        table->place(Produccion[k], k + 1, kPositions + 1);
    }
    return table;
}

/// In two halves side by side, which take the rows in turns.
Grid* Distribucion_CargaDistancia::arrangeDistances() const {
    constexpr int kHalfColumns = 4;  // The last is the gap between the halves.
    auto* table = new Grid;
    table->setColumnMinimumWidth(kHalfColumns - 1, kSpacing);
    for (int i = 0; i < kMostDistances; ++i) {
        const int left = i % 2 * kHalfColumns;
        const int line = i / 2 + 1;
        if (line == 1) {
            table->place(LblDepartamentos[i], 0, left, 1, 2);
            table->place(Lbldistancias[i], 0, left + 2);
        }
        table->place(D1[i], line, left);
        table->place(D2[i], line, left + 1);
        table->place(Distancias[i], line, left + 2);
        // The rows have no heading, and each half holds every other distance: a reader hears each by its number.
        const Label* const departments = LblDepartamentos[i % 2];
        nameBy(D1[i], {{.lead = "Distancia ", .number = i + 1}, {departments, "", 1}});
        nameBy(D2[i], {{.lead = "Distancia ", .number = i + 1}, {departments, "", 2}});
        nameBy(Distancias[i], {{.lead = "Distancia ", .number = i + 1}});
    }
    return table;
}

LoadDistanceProblem Distribucion_CargaDistancia::problem() const {
    LoadDistanceProblem problem;
    for (int k = 0; k < NumActividades->spelledCount(); ++k) {
        problem.products.push_back({valuesOf(C[k], kPositions), Produccion[k]->value()});
    }
    for (int i = 0; i < NumDistancias->spelledCount(); ++i) {
        problem.distances.push_back({D1[i]->number(), D2[i]->number(), Distancias[i]->number()});
    }
    return problem;
}

void Distribucion_CargaDistancia::Form_Load() {
    nuevo_Click();
}

void Distribucion_CargaDistancia::nuevo_Click() {
    for (const TextBoxes& sequence : C) clearAll(sequence);
    for (const TextBoxes& cells : {Produccion, D1, D2, Distancias}) clearAll(cells);
    NumActividades->chooseCount(7);
    NumDistancias->chooseCount(12);
    RediseñarTabla_Click();
}

void Distribucion_CargaDistancia::RediseñarTabla_Click() {
    if (!accept(countChecks())) return;
    const int products = NumActividades->spelledCount();
    const int distances = NumDistancias->spelledCount();
    showFirst(LblActividades, products);
    for (int k = 0; k < kMostProducts; ++k) showFirst(C[k], k < products ? kPositions : 0);
    showFirst(Produccion, products);
    for (const TextBoxes& cells : {D1, D2, Distancias}) showFirst(cells, distances);
    for (const Labels& headings : {LblDepartamentos, Lbldistancias}) showFirst(headings, distances);
}

Checks Distribucion_CargaDistancia::countChecks() const {
    return Checks()
        .require(NumActividades->spelledCount() > 0, "El numero de productos no es correcto", NumActividades)
        .require(NumDistancias->spelledCount() > 0, "El numero de distancias no es correcto", NumDistancias);
}

Checks Distribucion_CargaDistancia::firstDepartmentCheck(int product) const {
    const std::string followed = product == 0 ? "seguda" : "seguida";
    const std::string message = "Debe introducir el primer elemento de la secuencia " + followed + " por el producto " +
                                std::to_string(product + 1);
    return Checks().require(C[product].front()->holdsNumber(), message, C[product].front());
}

Checks Distribucion_CargaDistancia::departmentChecks() const {
    Checks checks;
    for (int position = 0; position < kPositions; ++position) {
        for (int k = 0; k < NumActividades->spelledCount(); ++k) {
            TextBox* const cell = C[k][position];
            checks.require(!cell->holdsNumber() || within(cell->number(), 0, kLastDepartment),
                           "Solo se permite el uso de 17 departamentos", cell);
        }
    }
    return checks;
}

Checks Distribucion_CargaDistancia::amountChecks() const {
    constexpr char kIncomplete[] = "Debe completar la tabla de distancias";
    Checks checks;
    const auto check = [&](TextBox* cell, const char* missing, double highest, const char* outOfRange) {
        checks.require(cell->holdsNumber(), missing, cell)
            .require(within(cell->number(), 0, highest), outOfRange, cell);
    };
    for (int k = 0; k < NumActividades->spelledCount(); ++k) {
        check(Produccion[k], "Debe introducir los valores de producción", kLargestAmount,
              "Los valores de Producción no son correctos, deben estar comprendidos entre 0 y 999999999");
    }
    for (int i = 0; i < NumDistancias->spelledCount(); ++i) {
        for (TextBox* department : {D1[i], D2[i]}) {
            check(department, kIncomplete, kLastDepartment, "Solo se permite el uso de 17 actividades");
        }
        check(Distancias[i], kIncomplete, kLargestAmount,
              "Los valores de distancias no son correctos, deben estar comprendidos entre 0 y 999999999");
    }
    return checks;
}

void Distribucion_CargaDistancia::Resolver_Click() {
    if (!accept(countChecks())) return;
    // The sequences can give several messages in one press.
    bool passed = true;
    for (int k = 0; k < NumActividades->spelledCount(); ++k) passed &= accept(firstDepartmentCheck(k));
    passed &= accept(departmentChecks());
    if (passed && accept(amountChecks())) goTo(Distribucion_Cargadistancia_Solucion::kName);
}

void Distribucion_CargaDistancia::describeFile(FileFields& file) {
    file.text(Título).position(NumActividades).position(NumDistancias);
    for (int position = 0; position < kPositions; ++position) {
        for (const TextBoxes& sequence : C) file.textAndShown(sequence[position]);
    }
    for (Label* label : LblActividades) file.shown(label);
    for (int i = 0; i < kMostDistances; ++i) {
        for (TextBox* box : {D1[i], D2[i], Distancias[i]}) file.textAndShown(box);
    }
    for (TextBox* box : Produccion) file.textAndShown(box);
    for (const int half : {0, 1}) file.shown(LblDepartamentos[half]).shown(Lbldistancias[half]);
}

}  // namespace tremio::layout
