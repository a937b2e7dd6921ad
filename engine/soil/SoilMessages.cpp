/*
 * Merges refusals into one line, comparing only Text, so equal messages from different layers
 * appear once.
 */
#include "SoilMessages.h"

#include <set>

std::string JoinedText(const TSoilRefusals& refusals) {
    std::set<std::string> seen;
    std::string text;
    for (const TSoilRefusal& refusal : refusals)
        if (seen.insert(refusal.Text).second)
            text += (text.empty() ? "" : "; ") + refusal.Text;
    return text;
}
