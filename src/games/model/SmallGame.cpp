#include "games/model/SmallGame.h"

#include <array>

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::games {
namespace {

enum Player { J1, J2, J3 };

/// The bit of a profile's number that holds each player's decision.
constexpr std::array kDecisionBits = {2, 1, 4};

/// Relative differences below this are rounding.
constexpr double kRounding = 1e-9;
/// Wider, since indifference is judged at a probability in single precision.
constexpr double kIndifference = 1e-6;

int playersOf(const SmallGame& game) {
    return static_cast<int>(game.front().size());
}

/// What a player would lose by changing only his own decision.
double advantage(const SmallGame& game, int profile, int player) {
    return game[profile][player] - game[profile ^ kDecisionBits.at(player)][player];
}

Mix mixOf(double probability) {
    const float first = single(probability);
    return {first, 1 - first};
}

bool isProper(float probability) {
    return probability > 0 && probability < 1;
}

/// The terms of a decision's expected payoff, when all the other players take theirs with the probabilities p and q.
std::vector<double> weightedPayoffs(const SmallGame& game, int player, int decision, double p, double q) {
    std::vector<double> terms;
    for (int profile = 0; profile < std::ssize(game); ++profile) {
        if (decisionIn(profile, player) != decision) continue;
        double& term = terms.emplace_back(game[profile][player]);
        for (int other = 0; other < playersOf(game); ++other) {
            if (other != player) term *= decisionIn(profile, other) == 0 ? p : q;
        }
    }
    return terms;
}

double expectedPayoff(const SmallGame& game, int player, int decision, Mix others) {
    return sumOf(weightedPayoffs(game, player, decision, others.first, others.second)).total();
}

/// The expected payoff under the rounded probabilities. What that rounding leaves of a payoff of 0 is dropped, and so
/// is any loss below .0001.
float shownPayoff(const SmallGame& game, int player, int decision, double p) {
    const std::vector<double> exact = weightedPayoffs(game, player, decision, p, 1 - p);
    if (std::abs(sumOf(exact).total()) <= kRounding * largestMagnitude({exact})) return 0;
    const float payoff = single(expectedPayoff(game, player, decision, mixOf(p)));
    return payoff > -0.0001F && payoff < 0 ? 0 : payoff;
}

/// Of two players: how fast one's preference for his first decision grows with the other's probability of the first.
double preferenceSlope(const SmallGame& game, int player) {
    return advantage(game, 0, player) + advantage(game, 3, player);
}

/// The real roots of a·p² + b·p + c, J2's preference for his first decision when J1 and J3 take theirs with
/// probability p. The root with the minus sign comes first.
std::vector<double> indifferencePointsOfJ2(const SmallGame& game) {
    // His preference when both, one or neither of the others take their first decision.
    const double both = advantage(game, 0, J2);
    const double one = advantage(game, 2, J2) + advantage(game, 4, J2);
    const double neither = advantage(game, 6, J2);
    const double a = both - one + neither;
    const double b = one - 2 * neither;
    const double c = neither;

    const double negligible = kRounding * largestMagnitude(game);
    if (std::abs(a) <= negligible) return std::abs(b) <= negligible ? std::vector<double>() : std::vector{-c / b};
    const double discriminant = b * b - 4 * a * c;
    if (std::abs(discriminant) <= kRounding * b * b) return {-b / (2 * a)};
    if (discriminant < 0) return {};
    return {(-b - std::sqrt(discriminant)) / (2 * a), (-b + std::sqrt(discriminant)) / (2 * a)};
}

bool isIndifferent(const SmallGame& game, int player, Mix others) {
    const double preference = expectedPayoff(game, player, 0, others) - expectedPayoff(game, player, 1, others);
    return std::abs(preference) <= kIndifference * largestMagnitude(game);
}

}  // namespace

int decisionIn(int profile, int player) {
    return (profile & kDecisionBits.at(player)) != 0 ? 1 : 0;
}

std::vector<int> pureEquilibria(const SmallGame& game) {
    std::vector<int> equilibria;
    for (int profile = 0; profile < std::ssize(game); ++profile) {
        bool stable = true;
        for (int player = 0; player < playersOf(game); ++player) stable &= advantage(game, profile, player) >= 0;
        if (stable) equilibria.push_back(profile);
    }
    return equilibria;
}

bool isConstantSum(const SmallGame& game) {
    std::vector<double> sums(game.size());
    std::ranges::transform(game, sums.begin(), [](const auto& payoffs) { return sumOf(payoffs).total(); });
    return std::ranges::max(sums) - std::ranges::min(sums) <= kRounding * largestMagnitude(game);
}

bool playersInteract(const SmallGame& game) {
    return preferenceSlope(game, J1) != 0 && preferenceSlope(game, J2) != 0;
}

std::optional<MixedEquilibrium> twoPlayerEquilibrium(const SmallGame& game) {
    if (!playersInteract(game)) return std::nullopt;
    const double p1 = advantage(game, 3, J2) / preferenceSlope(game, J2);
    const double p2 = advantage(game, 3, J1) / preferenceSlope(game, J1);
    if (!isProper(single(p1)) || !isProper(single(p2))) return std::nullopt;
    return MixedEquilibrium{{mixOf(p1), mixOf(p2)}, {shownPayoff(game, J1, 0, p2), shownPayoff(game, J2, 1, p1)}};
}

CommonMix threePlayerEquilibrium(const SmallGame& game) {
    CommonMix none;
    for (const double p : indifferencePointsOfJ2(game)) {
        const Mix mix = mixOf(p);
        if (!isProper(mix.first) || !isProper(mix.second)) continue;
        if (isIndifferent(game, J1, mix) && isIndifferent(game, J3, mix)) {
            const auto payoff = [&](int player) { return shownPayoff(game, player, 0, p); };
            return {.equilibrium = MixedEquilibrium{{mix, mix, mix}, {payoff(J1), payoff(J2), payoff(J3)}}};
        }
        none.suitsOnlyJ2 = true;
    }
    return none;
}

}  // namespace tremio::games
