#include "games/model/SmallGame.h"

#include <array>

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::games {
namespace {

enum Player { J1, J2, J3 };

/// The bit of a profile's number that holds each player's decision.
constexpr std::array kDecisionBits = {2, 1, 4};

int playersOf(const SmallGame& game) {
    return static_cast<int>(game.front().size());
}

Rounded payoff(const SmallGame& game, int profile, int player) {
    return game[profile][player];
}

/// What a player would lose by changing only his own decision.
Rounded advantage(const SmallGame& game, int profile, int player) {
    return payoff(game, profile, player) - payoff(game, profile ^ kDecisionBits.at(player), player);
}

Mix mixOf(const Rounded& probability) {
    const float first = single(probability.value());
    return {first, 1 - first};
}

bool isProper(float probability) {
    return probability > 0 && probability < 1;
}

/// A decision's expected payoff, when all the other players take their first decision with probability p, and their
/// second with probability q.
Rounded expectedPayoff(const SmallGame& game, int player, int decision, const Rounded& p, const Rounded& q) {
    Rounded expected = Rounded::exact(0);
    for (int profile = 0; profile < std::ssize(game); ++profile) {
        if (decisionIn(profile, player) != decision) continue;
        Rounded term = payoff(game, profile, player);
        for (int other = 0; other < playersOf(game); ++other) {
            if (other != player) term = term * (decisionIn(profile, other) == 0 ? p : q);
        }
        expected = expected + term;
    }
    return expected;
}

/// The expected payoff under the rounded probabilities. What that rounding leaves of a payoff of 0 is dropped, and so
/// is any loss below .0001.
float shownPayoff(const SmallGame& game, int player, int decision, const Rounded& p) {
    if (expectedPayoff(game, player, decision, p, Rounded::exact(1) - p).vanishes()) return 0;
    const Mix rounded = mixOf(p);
    const float shown = single(
        expectedPayoff(game, player, decision, Rounded::exact(rounded.first), Rounded::exact(rounded.second)).value());
    return shown > -0.0001F && shown < 0 ? 0 : shown;
}

/// Of two players: how fast one's preference for his first decision grows with the other's probability of the first.
Rounded preferenceSlope(const SmallGame& game, int player) {
    return advantage(game, 0, player) + advantage(game, 3, player);
}

/// The real roots of a·p² + b·p + c, J2's preference for his first decision when J1 and J3 take theirs with
/// probability p. The root with the minus sign comes first.
std::vector<Rounded> indifferencePointsOfJ2(const SmallGame& game) {
    // His preference when both, one or neither of the others take their first decision.
    const Rounded both = advantage(game, 0, J2);
    const Rounded one = advantage(game, 2, J2) + advantage(game, 4, J2);
    const Rounded neither = advantage(game, 6, J2);
    const Rounded a = both - one + neither;
    const Rounded b = one - Rounded::exact(2) * neither;
    const Rounded c = neither;

    if (a.vanishes()) return b.vanishes() ? std::vector<Rounded>() : std::vector{-c / b};
    const Rounded discriminant = b * b - Rounded::exact(4) * a * c;
    const Rounded twiceA = Rounded::exact(2) * a;
    // A double root but for rounding: what rounding may hide of the discriminant moves the root either way.
    if (discriminant.vanishes()) return {plusOrMinus(-b / twiceA, sqrt(abs(discriminant)) / twiceA)};
    if (discriminant.value() < 0) return {};
    const Rounded root = sqrt(discriminant);
    return {(-b - root) / twiceA, (-b + root) / twiceA};
}

bool isIndifferent(const SmallGame& game, int player, const Rounded& p) {
    const Rounded q = Rounded::exact(1) - p;
    return (expectedPayoff(game, player, 0, p, q) - expectedPayoff(game, player, 1, p, q)).vanishes();
}

}  // namespace

int decisionIn(int profile, int player) {
    return (profile & kDecisionBits.at(player)) != 0 ? 1 : 0;
}

std::vector<int> pureEquilibria(const SmallGame& game) {
    std::vector<int> equilibria;
    for (int profile = 0; profile < std::ssize(game); ++profile) {
        bool stable = true;
        for (int player = 0; player < playersOf(game); ++player) {
            stable &= advantage(game, profile, player).value() >= 0;
        }
        if (stable) equilibria.push_back(profile);
    }
    return equilibria;
}

bool isConstantSum(const SmallGame& game) {
    const Sum first = sumOf(game.front());
    return std::ranges::all_of(game, [&](const auto& payoffs) { return equalButForRounding(sumOf(payoffs), first); });
}

bool playersInteract(const SmallGame& game) {
    return !preferenceSlope(game, J1).vanishes() && !preferenceSlope(game, J2).vanishes();
}

std::optional<MixedEquilibrium> twoPlayerEquilibrium(const SmallGame& game) {
    if (!playersInteract(game)) return std::nullopt;
    const Rounded p1 = advantage(game, 3, J2) / preferenceSlope(game, J2);
    const Rounded p2 = advantage(game, 3, J1) / preferenceSlope(game, J1);
    if (!isProper(single(p1.value())) || !isProper(single(p2.value()))) return std::nullopt;
    return MixedEquilibrium{{mixOf(p1), mixOf(p2)}, {shownPayoff(game, J1, 0, p2), shownPayoff(game, J2, 1, p1)}};
}

CommonMix threePlayerEquilibrium(const SmallGame& game) {
    CommonMix none;
    for (const Rounded& p : indifferencePointsOfJ2(game)) {
        const Mix mix = mixOf(p);
        if (!isProper(mix.first) || !isProper(mix.second)) continue;
        if (isIndifferent(game, J1, p) && isIndifferent(game, J3, p)) {
            const auto payoff = [&](int player) { return shownPayoff(game, player, 0, p); };
            return {.equilibrium = MixedEquilibrium{{mix, mix, mix}, {payoff(J1), payoff(J2), payoff(J3)}}};
        }
        none.suitsOnlyJ2 = true;
    }
    return none;
}

}  // namespace tremio::games
