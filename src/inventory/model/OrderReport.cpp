#include "inventory/model/OrderReport.h"

#include "core/NumberText.h"
#include "core/Text.h"

namespace tremio::inventory {
namespace {

constexpr int kRule = 74;

void writeDemandAndOrderCost(Report& report, const TypedOrder& typed) {
    report.line("Demanda anual:", jumps(3), typed.demand, " unidades");
    report.line("Coste de emisión por pedido:", jumps(2), typed.orderCost, " u.m.");
}

void writeLeadTime(Report& report, const TypedOrder& typed) {
    report.line("Tiempo de suministro (días):", jumps(3), typed.leadTime, " días");
}

/// The data of the models with one unit cost. Only the one with shortages has a cost for them.
void writeData(Report& report, const TypedOrder& typed) {
    writeDemandAndOrderCost(report, typed);
    report.line("Coste de almacenamiento por unidad y año:", jump, typed.holdingCost, " u.m.");
    if (!typed.shortageCost.empty()) {
        report.line("Coste de ruptura por unidad y año:", jumps(2), typed.shortageCost, " u.m.");
    }
    writeLeadTime(report, typed);
    report.line("Coste unitario:", jumps(3), typed.unitCost, " u.m.");
}

void writeQuantity(Report& report, const OrderPolicy& policy, const char* label = "Cantidad Económica de Pedido (Q):") {
    report.line(label, jumps(2), numberText(policy.quantity), " unidades");
}

void writeOrders(Report& report, const OrderPolicy& policy, const char* label = "Número de pedidos al año (n):") {
    report.line(label, jumps(2), numberText(policy.ordersPerYear));
}

void writeCycle(Report& report, const OrderPolicy& policy) {
    report.line("Tiempo de Reaprovisionamiento (TR):", jumps(2), numberText(policy.cycle), " días");
}

void writeTotalCost(Report& report, float totalCost) {
    report.line("Coste Total de Inventario:", jumps(3), numberText(totalCost), " u.m.");
}

void writeCycleToTotalCost(Report& report, const ClassicPolicy& policy) {
    writeCycle(report, policy);
    report.line("Punto de Pedido (Pp):", jumps(3), numberText(policy.reorderPoint), " unidades").line("  ");
    writeTotalCost(report, policy.totalCost);
}

void writeReorderPoint(Report& report, const GradualPolicy& policy, Medium medium) {
    const bool rising = policy.ordersWhileRising;
    const bool fallingEarlier = !rising && policy.ordersInEarlierCycle;
    const bool endsInBlank = medium == Medium::Paper ? rising : !rising && !fallingEarlier;
    report.line(fallingEarlier ? "Punto de Pedido (Pp)." : "Punto de Pedido (Pp):", jumps(3),
                numberText(policy.reorderPoint), endsInBlank ? " unidades " : " unidades");
    report.line(jumps(4), rising ? "(cuando el inventario está en fase creciente)"
                                 : "(cuando el inventario está en fase decreciente)");
}

std::string orderSentence(const ShortagePolicy& policy) {
    const std::string item = numberItem(policy.reorderPoint) + " unidades";
    const bool earlier = policy.ordersInEarlierCycle;
    if (policy.moment == OrderMoment::DuringShortage) {
        if (earlier) return "Se realizará el pedido cuando la demanda insatisfecha del ciclo anterior sea de" + item;
        return "Se realizará el pedido cuando la demanda insatisfecha sea de " + numberText(policy.reorderPoint) +
               " unidades";
    }
    if (policy.moment == OrderMoment::WithStock) {
        if (earlier) return "Se realizará el pedido cuando el inventario en el ciclo anterior sea de" + item;
        return "Se realizará el pedido cuando el inventario sea de " + item;
    }
    const std::string sentence =
        policy.moment == OrderMoment::AtStockOut
            ? "Se realizará el pedido en el momento en que se agota el stock"
            : "Se realizará el pedido en el momento en que se alcanza la máxima demanda insatifecha";
    return earlier ? sentence + " en el ciclo anterior" : sentence;
}

void writeReorderPoint(Report& report, const ShortagePolicy& policy) {
    const bool byLevel = policy.moment == OrderMoment::DuringShortage || policy.moment == OrderMoment::WithStock;
    report.line("Punto de Pedido (Pp):", jumps(3),
                byLevel ? numberText(policy.reorderPoint) + " unidades" : " 0 Unidades");
    report.line(orderSentence(policy));
}

}  // namespace

Report classicReport(const TypedOrder& typed, const ClassicPolicy& policy, Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.techniqueHeading("CANTIDAD ECONÓMICA DE PEDIDO ").blanks(1);
    } else {
        report.blanks(6);
    }
    report.titleBlock(typed.title, kRule);
    writeData(report, typed);
    report.divider(kRule);
    writeQuantity(report, policy);
    writeOrders(report, policy, "Número de pedidos al año (n): ");
    writeCycleToTotalCost(report, policy);
    return report;
}

Report gradualReport(const TypedOrder& typed, const GradualPolicy& policy, Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.blanks(5).line(" MODELO DE CANTIDAD ECONÓMICA DE PEDIDO CON SUMINISTRO GRADUAL").blanks(5);
        report.divider(kRule).titleBlock(typed.title, kRule);
    } else {
        report.blanksAtMargin(6, "  ");
        report.line("Solución al problema:  ", typed.title).rule(kRule).lineAtMargin("  ");
    }
    writeData(report, typed);
    report.line("Artículos suministrados al día:", jumps(2), typed.supplyRate, " unidades");
    report.line("Artículos consumidos al día:", jumps(3), typed.usageRate, " unidades");
    report.divider(kRule);
    writeQuantity(report, policy);
    writeOrders(report, policy);
    writeCycle(report, policy);
    report.line("Stock Máximo (S):", jumps(3), numberText(policy.maximumStock), " unidades");
    report.line("Tiempo empleado en producir cada lote (t1):", jump, numberText(policy.deliveryTime), " días");
    writeReorderPoint(report, policy, medium);
    report.lineAtMargin("  ");
    writeTotalCost(report, policy.totalCost);
    return report;
}

Report shortageReport(const TypedOrder& typed, const ShortagePolicy& policy, Medium medium) {
    Report report;
    if (medium == Medium::Paper) report.blanks(5).line(" MODELO DE CANTIDAD ECONÓMICA DE PEDIDO CON RUPTURA");
    report.blanksAtMargin(6, "  ");
    report.titleBlock(typed.title, kRule);
    writeData(report, typed);
    report.divider(kRule);
    writeQuantity(report, policy, "Cantidad Económica de Pedido (Q);");
    writeOrders(report, policy);
    report.line("Nivel de Stock Máximo (S):", jumps(3), numberText(policy.maximumStock), " unidades");
    writeCycle(report, policy);
    report.line("Número de días sin rotura en cada ciclo:", jumps(2), numberText(policy.daysWithStock), " días");
    report.line("Número de días con rotura en cada ciclo:", jumps(2), numberText(policy.daysShort), " días");
    report.line("  ");
    writeReorderPoint(report, policy);
    report.line().line("Coste total: ", jumps(4), numberText(policy.totalCost), " u.m");
    return report;
}

Report discountReport(const TypedOrder& typed, const DiscountPolicy& policy, Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.blanks(5, "  ").line(jump, "MODELO DE CANTIDAD ECONÓMICA DE PEDIDO CON DESCUENTOS").blanks(4, "  ");
    } else {
        report.blanks(6, "  ");
    }
    report.titleBlock(typed.title, kRule);
    writeDemandAndOrderCost(report, typed);
    report.line("Coste de almacenamiento:", jumps(3), typed.holdingCost, " u.m.");
    report.line("Coste de almacenamiento como % del coste:", jump, typed.holdingPercent,
                trimmed(typed.holdingPercent).ends_with('%') ? "" : " %");
    writeLeadTime(report, typed);
    report.divider(kRule);
    writeQuantity(report, policy);
    report.line("Coste unitario:", jumps(3), numberText(policy.unitCost), " u.m.");
    writeOrders(report, policy);
    writeCycleToTotalCost(report, policy);
    return report;
}

}  // namespace tremio::inventory
