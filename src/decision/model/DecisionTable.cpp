#include "decision/model/DecisionTable.h"

#include <algorithm>

namespace tremio::decision {
namespace {

template <typename Better>
Verdict preferBy(const std::vector<Rounded>& values, Better better) {
    const Rounded* best = &values.front();
    for (const Rounded& value : values) {
        if (better(value, *best)) best = &value;
    }
    Verdict verdict;
    for (int alternative = 0; alternative < std::ssize(values); ++alternative) {
        const Rounded& value = values[alternative];
        verdict.values.push_back(value.vanishes() ? 0 : value.value());
        if (equalButForRounding(value, *best)) verdict.selected.push_back(alternative);
    }
    return verdict;
}

}  // namespace

std::vector<Rounded> asTyped(const std::vector<double>& results) {
    std::vector<Rounded> typed;
    for (const double result : results) typed.push_back(Rounded::exact(result));
    return typed;
}

std::vector<Rounded> weightedSums(const DecisionTable& table, const std::vector<Rounded>& weights) {
    std::vector<Rounded> sums;
    for (const std::vector<double>& results : table) {
        Rounded sum = Rounded::exact(0);
        for (std::size_t state = 0; state < weights.size(); ++state) sum = sum + weights[state] * results.at(state);
        sums.push_back(sum);
    }
    return sums;
}

Verdict preferLargest(const std::vector<Rounded>& values) {
    return preferBy(values, [](const Rounded& a, const Rounded& b) { return a.value() > b.value(); });
}

Verdict preferSmallest(const std::vector<Rounded>& values) {
    return preferBy(values, [](const Rounded& a, const Rounded& b) { return a.value() < b.value(); });
}

}  // namespace tremio::decision
