#pragma once

#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// A model as an older reader starts to fill it: the defaults of a model about
// to be read and every table without rows. The model is not the program's
// model (GroupData), as while a file is being opened.
class UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        Model->InitValues();
        ClearTables();
    }

    static TGridTable& Nested(const TGridTable& table, int col, int row) {
        TGridTable* nested = table.GetDataValue(col, row);
        EXPECT_NE(nested, nullptr);
        return *nested;
    }

    // Two real columns of a table, row by row.
    using TPoints = std::vector<std::pair<double, double>>;
    static void SetPoints(TGridTable& table, const TPoints& points, int xCol = 0, int yCol = 1) {
        table.SetRowCount(static_cast<int>(points.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            table.SetFloatValue(xCol, row, points[row].first);
            table.SetFloatValue(yCol, row, points[row].second);
        }
    }
    static TPoints Points(const TGridTable& table, int xCol = 0, int yCol = 1) {
        TPoints points;
        for (int row = 0; row < table.RowCount(); ++row)
            points.emplace_back(table.GetFloatValue(xCol, row), table.GetFloatValue(yCol, row));
        return points;
    }

    std::unique_ptr<TGroupData> Model;
    TMainTables& T = MainTables();
};
