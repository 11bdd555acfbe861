#include "electre/model/Ranking.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tremio::electre {
namespace {

/// Element [a][b] tells whether some chain leads from a to b (Warshall's closure).
Relation chainsOf(Relation leads) {
    for (std::size_t via = 0; via < leads.size(); ++via) {
        for (std::vector<bool>& from : leads) {
            for (std::size_t to = 0; to < leads.size(); ++to) from[to] = from[to] || (from[via] && leads[via][to]);
        }
    }
    return leads;
}

/// The chain visits all that share a circuit with `end`, after the best chain that enters from outside.
int levelOf(const Relation& leads, std::size_t end) {
    int inCircuit = 0;
    int before = 0;
    for (std::size_t other = 0; other < leads.size(); ++other) {
        if (other == end || !leads[other][end]) continue;
        if (leads[end][other]) {
            ++inCircuit;
        } else {
            before = std::max(before, 1 + levelOf(leads, other));
        }
    }
    return inCircuit + before;
}

Relation reversed(const Relation& relation) {
    Relation reverse = relation;
    for (std::size_t a = 0; a < relation.size(); ++a) {
        for (std::size_t b = 0; b < relation.size(); ++b) reverse[a][b] = relation[b][a];
    }
    return reverse;
}

std::vector<std::pair<int, int>> strongThenWeakLevels(const Relation& strong, const Relation& weak) {
    std::vector<std::pair<int, int>> levels(strong.size());
    std::ranges::transform(incomingLevels(strong), incomingLevels(weak), levels.begin(),
                           [](int first, int second) { return std::pair(first, second); });
    return levels;
}

/// One more than the number of keys that come before each.
template <typename Key, typename Before>
std::vector<int> ranksBy(const std::vector<Key>& keys, Before before) {
    std::vector<int> ranks(keys.size());
    std::ranges::transform(keys, ranks.begin(), [&](const Key& key) {
        return 1 + static_cast<int>(std::ranges::count_if(keys, [&](const Key& other) { return before(other, key); }));
    });
    return ranks;
}

}  // namespace

std::vector<int> incomingLevels(const Relation& relation) {
    const Relation leads = chainsOf(relation);
    std::vector<int> levels(leads.size());
    for (std::size_t end = 0; end < leads.size(); ++end) levels[end] = levelOf(leads, end);
    return levels;
}

Rankings rankings(const GradedOutranking& relations) {
    const auto& [strong, weak] = relations;
    const std::vector<int> direct = ranksBy(strongThenWeakLevels(strong, weak), std::less());
    const std::vector<int> inverse = ranksBy(strongThenWeakLevels(reversed(strong), reversed(weak)), std::greater());
    std::vector<int> sums(direct.size());
    std::ranges::transform(direct, inverse, sums.begin(), std::plus());
    return {direct, inverse, ranksBy(sums, std::less())};
}

}  // namespace tremio::electre
