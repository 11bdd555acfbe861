#pragma once

#include <string>

#include "core/Report.h"
#include "electre/model/Ranking.h"

namespace tremio::electre {

/// The data that a report restates, as they were typed.
struct TypedData {
    std::string title;
    std::string alternatives;
    std::string criteria;
    std::string scale;
    std::vector<std::string> concordance;
    std::vector<std::string> discordance;
};

/// ELECTRE I: the outranking pairs and the kernel.
Report choiceReport(const TypedData& typed, const Relation& relation, Medium medium);

/// ELECTRE II: the three rankings, the same on screen and on paper.
Report rankingReport(const TypedData& typed, const Rankings& ranks);

}  // namespace tremio::electre
