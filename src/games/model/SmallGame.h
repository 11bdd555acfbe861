#pragma once

#include <optional>
#include <vector>

#include "core/Matrix.h"

// Games of two or three players who have two decisions each. Players and decisions count from 0.
namespace tremio::games {

/// A row for each strategy profile, with a payoff for each player. From row to row J2's decision changes first, then
/// J1's, then J3's.
using SmallGame = Matrix;

int decisionIn(int profile, int player);

/// The probabilities of a player's two decisions.
struct Mix {
    float first = 0;
    float second = 0;
};

/// A mix and an expected payoff for each player.
struct MixedEquilibrium {
    std::vector<Mix> mixes;
    std::vector<float> payoffs;
};

/// The profiles in which no player gains by changing only his own decision. A tie is no gain.
std::vector<int> pureEquilibria(const SmallGame& game);

/// Whether the payoffs of every profile add up to the same, rounding aside.
bool isConstantSum(const SmallGame& game);

/// Of two players: whether each one's preference depends on what the other does. No mix can be worked out otherwise.
bool playersInteract(const SmallGame& game);

/// Of two players: each mixes so that the other is indifferent. There is none unless both use both decisions.
std::optional<MixedEquilibrium> twoPlayerEquilibrium(const SmallGame& game);

struct CommonMix {
    std::optional<MixedEquilibrium> equilibrium{};
    bool suitsOnlyJ2 = false;  ///< Some mix leaves J2 indifferent, but none leaves all three so.
};

/// Of three players: looks for one mix that, played by all, leaves all of them indifferent.
CommonMix threePlayerEquilibrium(const SmallGame& game);

}  // namespace tremio::games
