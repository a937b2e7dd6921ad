#pragma once

#include <string>
#include <vector>

// The lists of sections that a section editor may copy from, and the caption
// both editors give their window.

// An item of the list of sections to copy from.
struct TSectionCopySource {
    int Number; // 1-based
    std::string Text;
};

// The sections section pos may copy: the others whose "Code ElastoPlastic" is
// 0, as "Section " + number + "," + name; none when there is only one section.
std::vector<TSectionCopySource> SectionCopySources(int pos);

// The nonlinear editor's list: the other sections whose "Linear or Nonlinear"
// is 1, written the same way; none when there is only one section.
std::vector<TSectionCopySource> NonlinearCopySources(int pos);

// "Section: " + number + " (" + name + ")".
std::string ElasticSectionCaption(int sectionnumber, const std::string& sectionname);
