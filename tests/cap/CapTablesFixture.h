#pragma once

#include "cap/CapMesh.h"
#include "cap/CapMeshBuild.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

// A new current model whose cap tables a test fills row by row; each setter
// also sets the model's count and data-entered flag.
class TCapTablesTest : public ::testing::Test {
protected:
    struct TNode {
        int Number;
        double X, Y, Z;
    };
    // Number, then corners 1 to 4 or ends 1 and 2 (node numbers).
    using TPlate = std::array<int, 5>;
    using TBeam = std::array<int, 3>;

    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    static void SetNodes(const std::vector<TNode>& nodes) {
        TGridTable& table = *MainTables().NodeCoordinates;
        table.SetRowCount(static_cast<int>(nodes.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            table.SetIntValue(0, row, nodes[row].Number);
            table.SetFloatValue(1, row, nodes[row].X);
            table.SetFloatValue(2, row, nodes[row].Y);
            table.SetFloatValue(3, row, nodes[row].Z);
        }
        GroupData->NNODESC = table.RowCount();
        GroupData->KodeNnodes = true;
    }

    // Nodes numbered 1 to columns x rows at Y = column and Z = row, the
    // numbers running along Y first.
    static void SetGridNodes(int columns, int rows) {
        std::vector<TNode> nodes;
        for (int z = 0; z < rows; ++z)
            for (int y = 0; y < columns; ++y)
                nodes.push_back({z * columns + y + 1, 0.0, double(y), double(z)});
        SetNodes(nodes);
    }

    static void SetPlates(const std::vector<TPlate>& plates) {
        SetConnect(*MainTables().PlateConnect, plates, GroupData->NPLATES, GroupData->KodeNplate);
    }
    static void SetBeams(const std::vector<TBeam>& beams) {
        SetConnect(*MainTables().BeamConnect, beams, GroupData->NBEAMS, GroupData->KodeNbeams);
    }

    // Rows of a plate or beam table: number, section 1, then the nodes.
    template <size_t N>
    static void SetConnect(TGridTable& table, const std::vector<std::array<int, N>>& rows,
                           int& count, bool& entered) {
        table.SetRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            table.SetIntValue(0, row, rows[row][0]);
            table.SetIntValue(1, row, 1);
            for (size_t k = 1; k < N; ++k)
                table.SetIntValue(1 + static_cast<int>(k), row, rows[row][k]);
        }
        count = table.RowCount();
        entered = !rows.empty();
    }

    // Every cell of a table as text, row by row.
    static std::vector<std::vector<std::string>> Cells(const TGridTable& table) {
        std::vector<std::vector<std::string>> cells(table.RowCount());
        for (int row = 0; row < table.RowCount(); ++row)
            for (int col = 0; col < table.ColCount(); ++col)
                cells[row].push_back(table.GetStringValue(col, row));
        return cells;
    }

    TCapMesh Mesh;
};

// The same with a cap model over the test's mesh installed as the one in
// use, and the main window's services recorded.
class TInstalledCapModelTest : public TCapTablesTest {
protected:
    void SetUp() override {
        TCapTablesTest::SetUp();
        fPrevious = SetCapModel(&Model);
    }
    void TearDown() override {
        SetCapModel(fPrevious);
        TCapTablesTest::TearDown();
    }

    // The mesh of the tables as they stand.
    void Build() { AutoFEM(Mesh, *GroupData); }
    // How often the model was marked changed.
    int Changes() const {
        return static_cast<int>(
            std::count(Services.Calls.begin(), Services.Calls.end(), "SetDataChanged(1)"));
    }

    TRecordingMainServices Services;
    TCapModel Model{Mesh};

private:
    ICapModel* fPrevious = nullptr;
};
