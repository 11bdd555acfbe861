#include "electre/model/Outranking.h"

#include "core/Rounded.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tremio::electre {
namespace {

/// The tests of the claim that alternative a outranks alternative b.
class Claim {
public:
    Claim(const DecisionTable& table, std::size_t a, std::size_t b)
        : weights_(table.weights), a_(table.evaluations[a]), b_(table.evaluations[b]) {}

    bool concordant(double limit) const {
        return !exceeds(limit, weightWhere(std::greater_equal()) / weightWhere([](double, double) { return true; }));
    }

    /// Whether b leads by more than `limit` on some criterion.
    bool vetoed(const Rounded& limit) const {
        for (std::size_t j = 0; j < weights_.size(); ++j) {
            if (exceeds(Rounded(b_[j]) - Rounded(a_[j]), limit)) return true;
        }
        return false;
    }

    bool outweighs() const {
        const Rounded against = weightWhere(std::less());
        return against.value() == 0 || !exceeds(Rounded::exact(1), weightWhere(std::greater()) / against);
    }

private:
    template <typename Compare>
    Rounded weightWhere(Compare compare) const {
        Rounded sum = Rounded::exact(0);
        for (std::size_t j = 0; j < weights_.size(); ++j) {
            if (compare(a_[j], b_[j])) sum = sum + weights_[j];
        }
        return sum;
    }

    const std::vector<double>& weights_;
    const std::vector<double>& a_;
    const std::vector<double>& b_;
};

template <typename Condition>
Relation relationWhere(const DecisionTable& table, Condition holds) {
    const std::size_t count = table.evaluations.size();
    Relation relation(count, std::vector<bool>(count));
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) relation[a][b] = a != b && holds(Claim(table, a, b));
    }
    return relation;
}

}  // namespace

Relation outranking(const DecisionTable& table, const ChoiceLimits& limits) {
    return relationWhere(table, [&](const Claim& claim) {
        return claim.concordant(limits.concordance) && !claim.vetoed(Rounded(limits.discordance) * limits.scale);
    });
}

std::vector<int> kernel(const Relation& relation) {
    std::vector<int> members;
    for (int b = 0; b < std::ssize(relation); ++b) {
        if (std::ranges::none_of(relation, [b](const std::vector<bool>& row) { return row[b]; })) members.push_back(b);
    }
    return members;
}

GradedOutranking gradedOutranking(const DecisionTable& table, const RankingLimits& limits) {
    const auto passes = [](const Claim& claim, double concordance, double discordance) {
        return claim.concordant(concordance) && !claim.vetoed(discordance) && claim.outweighs();
    };
    const auto strong = [&](const Claim& claim) {
        return passes(claim, limits.c1, limits.d2) || passes(claim, limits.c2, limits.d1);
    };
    const auto weak = [&](const Claim& claim) { return !strong(claim) && passes(claim, limits.c3, limits.d2); };
    return {relationWhere(table, strong), relationWhere(table, weak)};
}

}  // namespace tremio::electre
