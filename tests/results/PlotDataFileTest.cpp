// The reading of the engine's plot-data file: whole files give their
// curves, damaged ones give a reason and nothing at all.

#include "results/PlotDataFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks ReadPlotDataFile against a small plot-data text and damaged variants of it. The first
// test reads the whole text and compares values; the second cuts or alters copies of it and
// expects false, a reason and no curves. The texts go to disk through one helper that always uses
// the same name, so each write replaces the file of the one before.
const char kWhole[] = "TORVI ENGINE PLOT DATA\r\nFORMAT 1\r\n"
                      "AXIAL CURVES 1\r\n"
                      "CURVE 1 PILE 2 POINTS 2 STATIONS 2\r\n"
                      "0 0\r\n0 0 0\r\n10 0 0\r\n"
                      "1.5E+003 2.5E-001\r\n0 1500 0.25\r\n10 700 0.2\r\n"
                      "TORQUE CURVES 1\r\n"
                      "CURVE 1 PILE 0 POINTS 1 STATIONS 0\r\n"
                      "3 0.01\r\n"
                      "END\r\n";

std::string Written(const TTempDir& dir, const std::string& text) {
    // Binary mode keeps the \r\n of the texts on platforms that translate \n. The temporary stream
    // closes at the end of its statement, so the file is complete before its path is returned.
    const std::string path = dir.File("Group.p");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(PlotDataFile, WholeFileGivesItsCurves) {
    TTempDir dir;
    TPlotData data;
    std::string error;
    ASSERT_TRUE(ReadPlotDataFile(Written(dir, kWhole), data, error)) << error;
    ASSERT_EQ(data.Axial.size(), 1u);
    const TPlotCurve& axial = data.Axial[0];
    EXPECT_EQ(axial.Pile, 2);
    ASSERT_EQ(axial.Points.size(), 2u);
    EXPECT_DOUBLE_EQ(axial.Points[1][0], 1500.0);
    EXPECT_DOUBLE_EQ(axial.Points[1][1], 0.25);
    ASSERT_EQ(axial.Stations.size(), 2u);
    // Second point, second station, second value: the line "10 700 0.2".
    EXPECT_DOUBLE_EQ(axial.Stations[1][1][1], 700.0);
    ASSERT_EQ(data.Torque.size(), 1u);
    EXPECT_EQ(data.Torque[0].Pile, 0);
    EXPECT_DOUBLE_EQ(data.Torque[0].Points[0][0], 3.0);
}

TEST(PlotDataFile, DamagedFilesGiveAReasonAndNothing) {
    // Positions are found in this string while each replacement works on a fresh copy of the same
    // text, so the damages do not add up.
    const std::string whole = kWhole;
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"cut before its end", whole.substr(0, whole.find("TORQUE"))},
        {"cut inside a curve", whole.substr(0, whole.find("10 700"))},
        {"another heading", "TORVI ENGINE RESULTS\r\nFORMAT 1\r\n"},
        {"a word for a number", std::string(kWhole).replace(whole.find("1500 0.25"), 4, "many")},
        {"curves out of order", std::string(kWhole).replace(whole.find("CURVE 1 PILE 2"), 7, "CURVE 2")},
        {"a count beyond any model", std::string(kWhole).replace(whole.find("CURVES 1"), 8,
                                                                 "CURVES 99999999")},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        TPlotData data;
        // Three curves are put in first, so that the check for emptiness shows the reader clearing
        // old content.
        data.Axial.resize(3);
        std::string error;
        EXPECT_FALSE(ReadPlotDataFile(Written(dir, c.Text), data, error)) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
        EXPECT_TRUE(data.Axial.empty() && data.Torque.empty()) << c.Name;
    }
    TPlotData data;
    std::string error;
    EXPECT_FALSE(ReadPlotDataFile(dir.File("missing.p"), data, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
