#include "inventory/GI_CEPDescuento.h"

#include "core/Numeric.h"
#include "inventory/GI_CEPDescuento_Solucion.h"

namespace tremio::inventory {
namespace {

constexpr QSize kIntervalCellSize{126, theme::kControlHeight};

bool zeroToLargest(double value, const OrderProblem& /*problem*/) {
    return within(value, 0, kLargestAmount);
}

// clang-format off
constexpr Quantity kFixedHoldingCost{"A", &TypedOrder::holdingCost,
    "Coste de almacenamiento (A)", kHoldingCost.subject, {"100", positiveUpTo<100>}};
constexpr Quantity kHoldingPercent{"ipor", &TypedOrder::holdingPercent,
    "Coste de Almacenamiento como % del coste de adquisición(i)", "del porcentaje de almacenamiento (i)",
    {kAmount.top, zeroToLargest}, isPercentage};
// clang-format on

constexpr char kMissingCost[] = "Costes de adquisición incorrecto. Introduce un nuevo valor";
constexpr char kCostOutOfRange[] =
    "Valor del coste de adquisición no válido. Introduce un nuevo valor entre 0 y 999.999.999";

struct CostMessages {
    const char* missing = kMissingCost;
    const char* notLower = nullptr;  ///< None where the cost need not be below the previous interval's.
};

constexpr std::array<CostMessages, 4> kCostMessages = {{
    {},
    {},
    {"Coste de adquisición del intervalo3 incorrecto. Introduce un nuevo valor",
     "Valor del coste de adquisición del intervalo3 no válido. Introduce un nuevo valor inferior al coste de "
     "adquisición del intervalo 2"},
    {kMissingCost,
     "Valor del coste de adquisición no válido. Introduce un nuevo valor inferior al coste de adquisición del "
     "intervalo 3"},
}};

/// The first interval may be the single size 0 and the second any other single size; the rest must be wider.
bool endsProperly(int index, double lowerLimit, double upperLimit) {
    if (!within(upperLimit, lowerLimit, kLargestAmount)) return false;
    return index == 0 || upperLimit > (index == 1 ? 0 : lowerLimit);
}

}  // namespace

GI_CEPDescuento::GI_CEPDescuento(Navigator& navigator)
    : OrderWindow(navigator,
                  {.name = kName,
                   .caption = "Cantidad Económica de Pedido con Descuento",
                   .heading = "Cantidad Económica de Pedido con Descuentos",
                   .description = "El modelo de cantidad económica de pedido con descuentos responde al tipo de "
                                  "inventarios en el cual el coste unitario del producto varía en función del volumen "
                                  "de pedido",
                   .quantities = {kDemand, kOrderCost, kFixedHoldingCost, kHoldingPercent, kLeadTime, kWorkingDays},
                   .focus = Focus::GoesToFault,
                   .report = GI_CEPDescuento_Solución::kName}) {
    std::vector<Items> table{{spring()}};
    for (Label* header : {LI, LS, Coste}) {
        table.front().push_back(header->asHeading(kColumnHeadingColor, kIntervalCellSize));
    }
    for (const IntervalRow& row : rows_) table.push_back({row.label, row.lowerLimit, row.upperLimit, row.unitCost});
    auto* const question = label({}, "¿Cuántos costes de adquisición diferentes existen?");
    question->setBuddy(cmbIntervalos);
    auto* const instruction = label({},
                                    "Introducir el límite inferior y superior para cada intervalo de coste y el "
                                    "coste de adquisición correspondiente (Nota: Si no existe límite superior "
                                    "introducir una cantidad lo suficientemente grande)");
    Card* const intervals = card(topLeft(column({row({question, spring(), cmbIntervalos}), grid(table)})));
    setBody({titleCard(), grow(flow({fieldCard(), intervals})), instruction->asNote()});

    cmbIntervalos->onChosen([this] { cmbIntervalos_Click(); });
}

GI_CEPDescuento::IntervalRow GI_CEPDescuento::makeRow(int index) {
    const QString number = QString::number(index + 1);
    const QString letter(QChar('A' + index));
    const auto cell = [&](const char* column) {
        return (new TextBox(this, letter + column))->asCell(kIntervalCellSize);
    };
    return {label("Intervalo" + number, "Intervalo " + number)->asHeading(kRowHeadingColor), cell("1"), cell("2"),
            cell("3")};
}

std::optional<DiscountPolicy> GI_CEPDescuento::policy() const {
    std::vector<PriceInterval> intervals(intervalCount());
    for (int index = 0; index < intervalCount(); ++index) {
        const IntervalRow& row = rows_.at(index);
        intervals[index] = {row.lowerLimit->number(), row.upperLimit->number(), row.unitCost->number()};
    }
    return discountPolicy(problemOf(typed()), intervals);
}

void GI_CEPDescuento::Form_Load() {
    cmbIntervalos->choose(0);
}

void GI_CEPDescuento::nuevo_Click() {
    OrderWindow::nuevo_Click();
    for (const IntervalRow& row : rows_) clearAll(row.boxes());
    cmbIntervalos->choose(0);
}

void GI_CEPDescuento::cmbIntervalos_Click() {
    for (Label* header : {LI, LS, Coste}) header->show();
    for (int index = 0; index < kMostIntervals; ++index) {
        const bool used = index < intervalCount();
        rows_[index].label->setVisible(used);
        for (TextBox* box : rows_[index].boxes()) box->setVisible(used);
    }
}

Checks GI_CEPDescuento::fieldChecks() const {
    Checks checks = OrderWindow::fieldChecks();
    for (int index = 0; index < intervalCount(); ++index) {
        checkLimits(checks, index);
        checkUnitCost(checks, index);
    }
    return checks;
}

void GI_CEPDescuento::checkLimits(Checks& checks, int index) const {
    const auto check = [&](TextBox* box, const std::string& end, bool inRange, const std::string& lowest) {
        const std::string limit = end + " del intervalo" + std::to_string(index + 1);
        checks.require(box->holdsNumber(), "Límite " + limit + " incorrecto. Introduce un nuevo valor", box);
        checks.require(
            inRange,
            "Valor del límite " + limit + " no válido. Introduce un nuevo valor entre " + lowest + " y 999.999.999",
            box);
    };
    const IntervalRow& row = rows_.at(index);
    const double lowerLimit = row.lowerLimit->number();
    const double previousEnd = index == 0 ? 0 : rows_.at(index - 1).upperLimit->number();
    check(row.lowerLimit, "inferior", within(lowerLimit, previousEnd, kLargestAmount),
          index == 0 ? "0" : "el límite superior del intervalo " + std::to_string(index));
    check(row.upperLimit, "superior", endsProperly(index, lowerLimit, row.upperLimit->number()), "el límite inferior");
}

void GI_CEPDescuento::checkUnitCost(Checks& checks, int index) const {
    const auto& [missing, notLower] = kCostMessages.at(index);
    TextBox* const box = rows_.at(index).unitCost;
    checks.require(box->holdsNumber(), missing, box);
    checks.require(box->number() > 0, kCostOutOfRange, box);
    if (notLower) checks.require(box->number() < rows_.at(index - 1).unitCost->number(), notLower, box);
    checks.require(box->number() <= kLargestAmount, kCostOutOfRange, box);
}

void GI_CEPDescuento::describeFile(FileFields& file) {
    file.text(Titulo1);
    for (const Quantity& quantity :
         {kDemand, kOrderCost, kFixedHoldingCost, kLeadTime, kWorkingDays, kHoldingPercent}) {
        file.text(boxOf(quantity));
    }
    file.shown(LI).shown(LS).shown(Coste);
    for (const IntervalRow& row : rows_) file.shown(row.label);
    for (const IntervalRow& row : rows_) {
        for (TextBox* box : row.boxes()) file.textAndShown(box);
    }
    file.require(file.position(cmbIntervalos).lastChoice() >= 0);
}

}  // namespace tremio::inventory
