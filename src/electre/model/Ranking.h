#pragma once

#include "electre/model/Outranking.h"

namespace tremio::electre {

/// A rank for each alternative. 1 is the best; those that tie share the best place of their block: 1, 1, 3.
struct Rankings {
    std::vector<int> direct;   ///< Shortest incoming chains first.
    std::vector<int> inverse;  ///< Longest outgoing chains first.
    std::vector<int> overall;  ///< By the mean of the other two.
};

/// For each alternative, the most other alternatives that one chain of outrankings ending at it can visit. A chain may
/// go round a circuit, but each alternative counts once.
std::vector<int> incomingLevels(const Relation& relation);

/// The strong relation decides; the weak one only separates those that it leaves level.
Rankings rankings(const GradedOutranking& relations);

}  // namespace tremio::electre
