/*
 * Stores the section count in the model, then tells the registered followers in turn.
 */
#include "model/SectionCount.h"

#include "model/GrpData.h"

#include <utility>
#include <vector>

namespace {

// Built on first use, so registration works during static initialisation.
std::vector<std::function<void(int)>>& Followers() {
    static std::vector<std::function<void(int)>> followers;
    return followers;
}

} // namespace

void SetNSectPr(int n) {
    if (GroupData)
        GroupData->NSECTPR = n;
    for (const auto& follow : Followers())
        follow(n);
}

void FollowSectionCount(std::function<void(int)> follow) {
    Followers().push_back(std::move(follow));
}
