/*
 * Compares the summary text built from a model's mode, units and counts with the exact text
 * expected. Mode and units have their lines in every summary, while a count gets one only if it is
 * above zero and applies to the analysis mode and cap type. The model is passed as an argument,
 * and the tests change its fields between calls to see the text follow them.
 */
#include "app/ModelSummary.h"
#include "model/GrpData.h"

#include <gtest/gtest.h>

namespace {

class ModelSummary : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }
    TGroupData& Model() { return *GroupData; }
};

// Lines end in "\r", and the runs of blanks that pad the labels are part of the compared text, so
// changing the spacing in the summary means changing these strings too.
const std::string Heading = "          Model  Summary \r\r";

// A new model has no counts to list, so the text ends after the units.
TEST_F(ModelSummary, ANewModelShowsItsModeAndUnitsOnly) {
    Model().K2D3D = 3;
    EXPECT_EQ(ModelSummaryText(Model()), Heading +
                                             "Analysis Mode                               : 3D\r"
                                             "Units                                                : "
                                             "English\r");
    Model().K2D3D = 2;
    Model().SetSIUnits(true);
    EXPECT_EQ(ModelSummaryText(Model()), Heading +
                                             "Analysis Mode                               : 2D\r"
                                             "Units                                                : "
                                             "SI\r");
}

// Every count has a different value, so a line that prints the wrong field fails the comparison,
// as does a change in the order of the lines.
TEST_F(ModelSummary, EveryCountTheModelUsesHasItsLineInOrder) {
    TGroupData& m = Model();
    m.K2D3D = 3;
    m.FLEXCAP = 1;
    m.NSECTPR = 2;
    m.NPILEPR = 3;
    // Set but expected nowhere in the text: in 3-D the piles are counted by NPILEST, so the 4 must
    // not appear.
    m.NPILESG = 4;
    m.NPILEST = 25;
    m.NLCASES = 6;
    m.NLCOMBS = 7;
    m.NSOILLY = 8;
    m.NNODESC = 120;
    m.NPLATES = 99;
    m.NPLATEPR = 1;
    m.NBEAMS = 10;
    EXPECT_EQ(ModelSummaryText(m), Heading +
                                       "Analysis Mode                               : 3D\r"
                                       "Units                                                : English\r"
                                       "Number of Cross Sections           : 2\r"
                                       "Number of Pile Properties           : 3\r"
                                       "Number of Piles                            : 25\r"
                                       "Number of Load Cases                : 6\r"
                                       "Number of Load Combinations : 7\r"
                                       "Number of Soil Layers                  : 8\r"
                                       "Number of FEM Nodes               : 120\r"
                                       "Number of Plates                        : 99\r"
                                       "Number of Plate Sections          : 1\r"
                                       "Number of Beams                        : 10\r");
}

// Both pile counts stay set through the whole test, so only the mode decides which of them is
// shown.
TEST_F(ModelSummary, LinesFollowTheAnalysisModeAndTheCapType) {
    TGroupData& m = Model();
    m.NPILESG = 4;
    m.NPILEST = 25;
    m.NNODESC = 120;
    m.NBEAMS = 3;
    m.NLCASES = 0;
    m.NSOILLY = 0;

    m.K2D3D = 2;
    m.FLEXCAP = 0;
    const std::string twoD = ModelSummaryText(m);
    EXPECT_NE(twoD.find("Number of Pile Groups               : 4\r"), std::string::npos);
    // The "s" and the blank after it keep this search from matching the lines for pile groups and
    // pile properties.
    EXPECT_EQ(twoD.find("Number of Piles "), std::string::npos);
    // A rigid cap with nodes left from an earlier flexible cap.
    EXPECT_EQ(twoD.find("FEM Nodes"), std::string::npos);
    EXPECT_EQ(twoD.find("Beams"), std::string::npos);
    // A count of 0 gives no line.
    EXPECT_EQ(twoD.find("Load Cases"), std::string::npos);
    EXPECT_EQ(twoD.find("Soil Layers"), std::string::npos);

    // The same model, switched to 3-D with a flexible cap: the nodes hidden above now get their
    // line, with no count changed in between.
    m.K2D3D = 3;
    m.FLEXCAP = 1;
    const std::string threeD = ModelSummaryText(m);
    EXPECT_EQ(threeD.find("Pile Groups"), std::string::npos);
    EXPECT_NE(threeD.find("Number of Piles                            : 25\r"), std::string::npos);
    EXPECT_NE(threeD.find("Number of FEM Nodes               : 120\r"), std::string::npos);
}

} // namespace
