/*
 * Saves a small two-dimensional model through TGroupData::Save and checks the resulting text: the
 * section headers, their order, and the title and version lines at the top. Comparing the full
 * list of headers catches a missing, an additional and a misplaced section at once, whatever the
 * lines between them hold.
 */
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A header is a line that begins with an asterisk and a blank; rfind with position 0 tests just
// the start of the line. File order is kept, which the comparison relies on.
std::vector<std::string> HeaderLines(const std::string& path) {
    std::vector<std::string> headers;
    for (const std::string& line : SplitLines(ReadTextFile(path)))
        if (line.rfind("* ", 0) == 0)
            headers.push_back(line);
    return headers;
}

TEST(InputFileSectionOrder, MinimalTwoDimensionalModel) {
    TTempDir dir;
    auto model = TGroupData::Create();
    model->K2D3D = 2;
    model->KPYOP = model->KLP = model->KAX = model->KTM = model->IFAD = model->KodeSoilR = 0;
    model->NSECTPR = 0;
    model->FileName = dir.File("Minimal.tv12d");
    model->Save();
    const std::vector<std::string> expected = {"* Analysis Parameters",
                                               "* Pile Cap Dimensions",
                                               "* Load Cases",
                                               "* Load Combinations",
                                               "* Distributed Load Sets",
                                               "* Soil Movement Sets",
                                               "* Pile Group Configuration",
                                               "* Pile Properties",
                                               "* Pile Cross Sections",
                                               "* Soil Layers",
                                               "* Generated LD curves",
                                               "* User defined MC curves",
                                               "* Sets Data",
                                               "* End of file"};
    EXPECT_EQ(HeaderLines(model->FileName), expected);
    const auto lines = SplitLines(ReadTextFile(model->FileName));
    // ASSERT ends the test on a shorter file, so the reads by index below stay within the list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "New Group");
    EXPECT_EQ(lines[1], "TORVI2022.12.6");
    EXPECT_EQ(model->Version, "TORVI2022.12.6");
}

} // namespace
