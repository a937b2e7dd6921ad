/*
 * Pins how the result readers copy the block of one load case or combination from a text file into
 * TCapMesh. SetUp builds a small mesh, a selection names the block, and the reader fills the
 * counts, the labels, the values and a kode per object that tells whether the block gave that row.
 * The mesh must be built before a read, since results are stored by the object's place in it and
 * the counts are checked against it. Fixture files supply whole blocks, and File writes short ones
 * for odd or unreadable input.
 */
#include "CapTablesFixture.h"
#include "cap/CapMeshBuild.h"
#include "cap/CapResultFiles.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

const std::string NodeError = "An error occured reading FEM node results.";
const std::string ElemError = "An error occured reading FEM element results.";

// Five nodes numbered 1 to 5, plates 11 and 12 and beam 7.
class CapResultFiles : public TCapTablesTest {
protected:
    // The base SetUp has to run first, as it creates the model that the setters and AutoFEM use.
    void SetUp() override {
        TCapTablesTest::SetUp();
        SetGridNodes(5, 1);
        SetPlates({{11, 1, 2, 3, 4}, {12, 2, 3, 4, 5}});
        SetBeams({{7, 1, 5}});
        AutoFEM(Mesh, *GroupData);
    }

    static std::string Fixture(const char* name) { return FixturePath(std::string("cap/fixtures/") + name); }

    // Lines end in CR LF. Each call writes the same path, so a later call replaces the earlier
    // file.
    std::string File(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        const std::string path = fDir.File("cap.txn");
        WriteFileBytesAtomically(path, text);
        return path;
    }

    // The first value picks the kind, 1 for a load case and 2 for a combination, and the number
    // goes in that kind's own field.
    static TCaseCombSelection Case(int n) { return {1, n, 0, 0}; }
    static TCaseCombSelection Comb(int n) { return {2, 0, n, 0}; }

    TRecordingMessageSink Messages;
    TTempDir fDir;
};

TEST_F(CapResultFiles, TheNodeBlockOfTheSelectionIsRead) {
    TCaseCombSelection selection = Case(1);
    ASSERT_TRUE(ReadCaseCombNodeResFile(Mesh, Fixture("NodeResults.txn"), selection, true));
    EXPECT_EQ(selection.CurrentLoadCaseComb, 1);
    // Three nodes with six values each. Rows follow the mesh's nodes and not the block's lines, so
    // node 3 is at index 2. There is one row more than there are nodes, 6 for 5, and its kode
    // stays 0.
    EXPECT_EQ((std::array{Mesh.nnodesres, Mesh.nnoderes}), (std::array{3, 6}));
    EXPECT_THAT(Mesh.NodeResultsLabels, ElementsAre("DX", "DY", "DZ", "RX", "RY", "RZ"));
    // Three of the five nodes, the first block of case 1.
    ASSERT_EQ(Mesh.NodeResults.size(), 6u);
    EXPECT_THAT(Mesh.NodeResultsKode, ElementsAre(1, 0, 1, 0, 1, 0));
    EXPECT_THAT(Mesh.NodeResults[0], ElementsAre(0.1, 0.2, 0.3, 0.4, 0.5, 0.6));
    EXPECT_THAT(Mesh.NodeResults[2], ElementsAre(1.1, 1.2, 1.3, 1.4, 1.5, 1.6));
    // Values that run over two lines.
    EXPECT_THAT(Mesh.NodeResults[4], ElementsAre(2.1, 2.2, 2.3, 2.4, 2.5, 2.6));

    // The combination's block comes after two case blocks.
    selection = Comb(1);
    ASSERT_TRUE(ReadCaseCombNodeResFile(Mesh, Fixture("NodeResults.txn"), selection, true));
    EXPECT_EQ(selection.CurrentLoadCaseComb, 1);
    // Nodes 4 and 5 are marked now and the marks of the earlier read are gone, so a row's kode has
    // to be checked before its values are used.
    EXPECT_THAT(Mesh.NodeResultsKode, ElementsAre(0, 0, 0, 1, 1, 0));
    EXPECT_THAT(Mesh.NodeResults[4], ElementsAre(-7, -8, -9, -10, -11, -12));
    // Rows of nodes missing from the block keep what they held.
    EXPECT_EQ(Mesh.NodeResults[0][0], 0.1);

    // No block of case 3: nothing changes, nothing is shown.
    selection = Case(3);
    // The selection's current number is set even when the block is absent. An absent block returns
    // false without a message, although messages are asked for.
    EXPECT_FALSE(ReadCaseCombNodeResFile(Mesh, Fixture("NodeResults.txn"), selection, true));
    EXPECT_EQ(selection.CurrentLoadCaseComb, 3);
    EXPECT_THAT(Mesh.NodeResultsKode, ElementsAre(0, 0, 0, 1, 1, 0));
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(CapResultFiles, PlateAndBeamBlocksAreReadPointByPoint) {
    // A stale point count, which the read must replace with the block's own 4.
    Mesh.nelemip = 9;
    TCaseCombSelection selection = Case(1);
    ASSERT_TRUE(ReadCaseCombElemResFile(Mesh, Fixture("PlateResults.txl"), selection, true));
    EXPECT_EQ((std::array{Mesh.nelemnsres, Mesh.nelemres, Mesh.nelemip}), (std::array{2, 8, 4}));
    EXPECT_THAT(Mesh.ElemResultsLabels,
                ElementsAre("MXX", "MYY", "MXY", "QX", "QY", "SXX", "SYY", "SXY"));
    ASSERT_EQ(Mesh.ElemResults.size(), 3u);
    EXPECT_THAT(Mesh.ElemResultsKode, ElementsAre(1, 1, 0));
    EXPECT_THAT(Mesh.ElemResults[0][3], ElementsAre(4.1, 4.2, 4.3, 4.4, 4.5, 4.6, 4.7, 4.8));
    EXPECT_THAT(Mesh.ElemResults[1][1], ElementsAre(-2, -2, -2, -2, -2, -2, -2, -2));
    EXPECT_EQ((std::array{Mesh.nmxelems, Mesh.nmnelems}), (std::array{12, 11}));

    // Stations on one line, the rest of it passed over.
    selection = Comb(2);
    ASSERT_TRUE(ReadCaseCombBeamResFile(Mesh, Fixture("BeamResults.txb"), selection, true));
    EXPECT_EQ((std::array{Mesh.nbeamsres, Mesh.nbeamres, Mesh.nbeamip}), (std::array{1, 3, 2}));
    EXPECT_THAT(Mesh.BeamResultsLabels, ElementsAre("X", "V", "M"));
    EXPECT_THAT(Mesh.BeamResults[0][1], ElementsAre(1.5, 7.0, 8.0));
    // Case 2 and combination 2 share a number, so only the kind keeps 70 and 80 apart from 7 and
    // 8.
    selection = Case(2);
    ASSERT_TRUE(ReadCaseCombBeamResFile(Mesh, Fixture("BeamResults.txb"), selection, true));
    EXPECT_THAT(Mesh.BeamResults[0][1], ElementsAre(1.5, 70.0, 80.0));
    EXPECT_EQ((std::array{Mesh.nmxbeams, Mesh.nmnbeams}), (std::array{7, 7}));
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(CapResultFiles, ObjectsTheMeshDoesNotHaveArePassedOver) {
    // Below the header come the counts, here 3 nodes of 2 values, then the labels, a separator and
    // one line per node led by its number. Nodes 77 and 0 are not in the mesh; node 4 goes to
    // index 3.
    const std::string file = File({"LOAD CASE    : 1", "3 2", "A B", "--", "77 5 5", "0 1 2",
                                   "4 3 4"});
    TCaseCombSelection selection = Case(1);
    ASSERT_TRUE(ReadCaseCombNodeResFile(Mesh, file, selection, true));
    EXPECT_THAT(Mesh.NodeResultsKode, ElementsAre(0, 0, 0, 1, 0, 0));
    EXPECT_THAT(Mesh.NodeResults[3], ElementsAre(3, 4));
    EXPECT_THAT(Mesh.NodeResults[5], ElementsAre(0, 0));

    // Plates without points: one line each.
    ASSERT_TRUE(ReadCaseCombElemResFile(
        Mesh, File({"LOAD CASE    : 1", "2 1 0", "A", "--", "12", "11"}), selection, true));
    EXPECT_THAT(Mesh.ElemResultsKode, ElementsAre(1, 1, 0));
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(CapResultFiles, ABlockThatCannotBeReadIsReportedOnlyWhenAsked) {
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
    } cases[] = {
        {"a blank after the header number", {"LOAD CASE    : 1 ", "1 6"}},
        {"no header number", {"LOAD CASE    :"}},
        {"a huge count", {"LOAD CASE    : 1", "2000000000 6", "A", "--"}},
        {"more lines than nodes", {"LOAD CASE    : 1", "6 6", "A", "--"}},
        {"too many values", {"LOAD CASE    : 1", "1 1001", "A", "--"}},
        {"a negative count", {"LOAD CASE    : 1", "-1 6", "A", "--"}},
        {"a value that is no number", {"LOAD CASE    : 1", "1 2", "A B", "--", "1 0.5 x"}},
        {"a cut-off block", {"LOAD CASE    : 1", "2 2", "A B", "--", "1 0.5 0.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A copy for each case, so that no case sees rows or counts left by the one before, and
        // Mesh stays unread for the checks after the loop.
        TCapMesh mesh = Mesh;
        const std::string file = File(c.Lines);
        TCaseCombSelection selection = Case(1);
        Messages.Clear();
        // The same file is read twice: the last argument changes whether the message is shown, not
        // the result.
        EXPECT_FALSE(ReadCaseCombNodeResFile(mesh, file, selection, false));
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_FALSE(ReadCaseCombNodeResFile(mesh, file, selection, true));
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>{NodeError});
    }
    // A count error is found before anything is sized.
    TCaseCombSelection selection = Case(1);
    EXPECT_FALSE(ReadCaseCombNodeResFile(
        Mesh, File({"LOAD CASE    : 1", "2000000000 6", "A", "--"}), selection, false));
    EXPECT_TRUE(Mesh.NodeResults.empty());
    EXPECT_EQ(Mesh.nnodesres, 0);
    // A failed block leaves what it read, the kodes telling which.
    EXPECT_FALSE(ReadCaseCombNodeResFile(
        Mesh, File({"LOAD CASE    : 1", "2 2", "A B", "--", "2 0.5 0.5", "3 x"}), selection,
        false));
    // Node 2 was stored before node 3's line failed, so index 1 alone is marked.
    EXPECT_THAT(Mesh.NodeResultsKode, ElementsAre(0, 1, 0, 0, 0, 0));
}

TEST_F(CapResultFiles, PlateAndBeamErrorsHaveTheirOwnMessage) {
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
    } cases[] = {
        {"more plates than the mesh", {"LOAD CASE    : 1", "3 1 1", "A", "--"}},
        {"too many points", {"LOAD CASE    : 1", "1 1 1001", "A", "--"}},
        {"a point that is no number", {"LOAD CASE    : 1", "1 1 1", "A", "--", "11", "x 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCaseCombSelection selection = Case(1);
        Messages.Clear();
        EXPECT_FALSE(ReadCaseCombElemResFile(Mesh, File(c.Lines), selection, true));
        EXPECT_EQ(Messages.Texts(), std::vector<std::string>{ElemError});
    }
    // A plate is marked only after its points are read: the line with plate 11's number was
    // readable, yet its kode is still 0.
    EXPECT_THAT(Mesh.ElemResultsKode, ElementsAre(0, 0, 0));

    // Twenty plates of 1000 points of 1000 values would be 21 million values.
    SetPlates(std::vector<TPlate>(20, {11, 1, 2, 3, 4}));
    AutoFEM(Mesh, *GroupData);
    // The results have one row more than the plates, which makes 21 * 1000 * 1000 values. Clearing
    // them here lets the check for empty results show that the reader refused before sizing them.
    Mesh.ElemResults.clear();
    Messages.Clear();
    TCaseCombSelection large = Case(1);
    EXPECT_FALSE(ReadCaseCombElemResFile(Mesh, File({"LOAD CASE    : 1", "1 1000 1000", "A", "--"}),
                                         large, true));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{ElemError});
    EXPECT_TRUE(Mesh.ElemResults.empty());
    Messages.Clear();
    TCaseCombSelection selection = Case(1);
    // A missing file is reported, unlike a missing block, and the beam reader uses the same
    // message as the plate reader.
    EXPECT_FALSE(ReadCaseCombBeamResFile(Mesh, fDir.File("missing.txb"), selection, true));
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{ElemError});
}

} // namespace
