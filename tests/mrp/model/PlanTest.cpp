#include "mrp/model/Plan.h"

#include <gmock/gmock.h>

namespace tremio::mrp {
namespace {

using Row = std::vector<double>;

Row rowOf(const Record& record, double Week::*quantity) {
    Row row;
    for (const Week& week : record) row.push_back(week.*quantity);
    return row;
}

TEST(MaterialPlan, ARecordNetsOffsetsAndSizesItsOrders) {
    struct Case {
        const char* what;
        Material item;
        Row gross;
        Row available;
        Row net;
        Row releases;
    };
    // clang-format off
    const Case cases[] = {
        {"lot for lot", {.onHand = 60, .leadTime = 1}, {0, 50, 0, 80}, {60, 60, 10, 10}, {0, 0, 0, 70}, {0, 0, 70, 0}},
        {"reserves and receipts", {.onHand = 100, .safetyStock = 20, .committed = 30, .receipts = {10, 0, 25}},
         {40, 30, 5}, {60, 20, 25}, {0, 10, 0}, {0, 10, 0}},
        {"stock runs down with no order", {.onHand = 100, .lotSize = 50}, {10, 20, 30}, {100, 90, 70}, {0, 0, 0}, {0, 0, 0}},
        {"a lot's surplus is carried", {.onHand = 25, .lotSize = 50, .receipts = {0, 0, 0, 0, 20}},
         {10, 10, 10, 0, 8, 0}, {25, 15, 5, 45, 65, 57}, {0, 0, 5, 0, 0, 0}, {0, 0, 50, 0, 0, 0}},
        {"a need of exactly one lot", {.lotSize = 50}, {20, 80}, {0, 30}, {20, 50}, {50, 50}},
        {"many lots", {.lotSize = 7}, {123456789, 0}, {0, 6}, {123456789, 0}, {123456795, 0}},
        {"a lot size below zero", {.lotSize = -5}, {3, 4}, {0, 0}, {3, 4}, {3, 4}},
        {"safety stock is made up once", {.onHand = 5, .safetyStock = 10}, {0, 0, 0, 20}, {-5, 0, 0, 0}, {5, 0, 0, 20}, {5, 0, 0, 20}},
        {"a deficit waits for the first order", {.safetyStock = 5, .leadTime = 2}, {0, 0, 1}, {-5, -5, -5}, {5, 5, 6}, {6, 0, 0}},
        {"too late to order", {.onHand = 10, .leadTime = 2}, {25, 7, 9}, {10, 0, 0}, {15, 7, 9}, {9, 0, 0}},
        {"lead time beyond the horizon", {.leadTime = 9}, {1, 2}, {0, 0}, {1, 2}, {0, 0}},
        {"a residue orders nothing", {.onHand = .3, .lotSize = 50}, {.1, .2, 0}, {.3, .2, 0}, {0, 0, 0}, {0, 0, 0}},
        {"nor one lot more", {.lotSize = .3}, {2.1, 0}, {0, 0}, {2.1, 0}, {2.1, 0}},
        {"but a lot more for a hair", {.lotSize = 3}, {21.000000001, 0}, {0, 2.999999999}, {21.000000001, 0}, {24, 0}},
    };
    // clang-format on
    for (Case worked : cases) {
        SCOPED_TRACE(worked.what);
        worked.item.receipts.resize(worked.gross.size());
        const Record record = itemRecord(worked.item, worked.gross);
        EXPECT_EQ(rowOf(record, &Week::available), worked.available);
        EXPECT_EQ(rowOf(record, &Week::net), worked.net);
        EXPECT_EQ(rowOf(record, &Week::release), worked.releases);
    }
}

/// X, A, B, C over two weeks: A goes into X and into the later B, and C into A.
PlanProblem sharedComponent() {
    const auto under = [](std::vector<Parent> parents) {
        return Material{.parents = std::move(parents), .receipts = {0, 0}};
    };
    return {{0, 10}, {under({}), under({{0, 1}, {2, 2}}), under({{0, 1}}), under({{1, 3}})}};
}

TEST(MaterialPlan, DemandFromBothParentsReachesTheComponents) {
    PlanProblem problem = sharedComponent();
    EXPECT_EQ(rowOf(explode(problem).value()[3], &Week::gross), (Row{0, 90}));

    // What passes down is the parent's sized release, in the week of the release.
    problem.items[2].leadTime = 1;
    problem.items[2].lotSize = 25;
    const Plan plan = explode(problem).value();
    EXPECT_EQ(rowOf(plan[1], &Week::gross), (Row{50, 10}));
    EXPECT_EQ(rowOf(plan[3], &Week::gross), (Row{150, 30}));
}

TEST(MaterialPlan, ACycleHasNoPlan) {
    PlanProblem problem = sharedComponent();
    problem.items[2].parents.push_back({3, 1});
    EXPECT_FALSE(explode(problem));
}

TEST(MaterialPlan, OnlyATrueOverflowIsNotFinite) {
    PlanProblem problem = sharedComponent();
    problem.schedule[1] = 1e305;
    EXPECT_TRUE(isFinite(explode(problem).value()));
    problem.schedule[1] = 5e307;
    EXPECT_FALSE(isFinite(explode(problem).value()));
}

}  // namespace
}  // namespace tremio::mrp
