#include "UpgradeTestFixture.h"

#include <string>

namespace {

class UpgradeToVersion12 : public UpgradeTest {
protected:
    std::vector<TGridTable*> SetTables() const {
        return {T.PileSets,  T.NOdeSets,  T.ElemSets,  T.BeamSets,
                T.PIleSets2, T.NOdeSets2, T.ElemSets2, T.BeamSets2};
    }
};

// What the version-11 reader leaves of a file with one load case, one soil
// layer of an old soil code and printing code 1.
TEST_F(UpgradeToVersion12, ModelOfVersion11) {
    Model->NLCASES = 1;
    T.LoadCases->SetRowCount(1);
    T.LoadCases->SetIntValue(1, 0, 3);
    T.LoadCases->SetIntValue(22, 0, 1);
    Model->NSOILLY = 1;
    TGridTable& old = *T.NewSoilLayer;
    old.SetRowCount(1);
    old.SetIntValue(0, 0, 9); // weak rock in the old numbering
    old.SetFloatValue(1, 0, 5);
    old.SetFloatValue(2, 0, 25);
    TGridTable& oldProps = Nested(old, 3, 0);
    for (int row = 0; row < 2; ++row)
        for (int col : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10})
            oldProps.SetFloatValue(col, row, 10.0 * row + col);

    Model->ConvertToVersion12();

    EXPECT_EQ(T.LoadCases->GetIntValue(1, 0), 0);
    EXPECT_EQ(T.LoadCases->GetIntValue(22, 0), 11);
    const TGridTable& layers = *T.NewerSoilLayer;
    ASSERT_EQ(layers.RowCount(), 1);
    EXPECT_EQ(layers.GetIntValue(0, 0), 11); // "Weak Rock (Reese)"
    EXPECT_EQ(Model->SOILTYPE, 9);
    EXPECT_EQ(Model->NEWSOILTYPE, 11);
    EXPECT_EQ(layers.GetFloatValue(1, 0), 5);
    EXPECT_EQ(layers.GetFloatValue(2, 0), 25);
    const TGridTable& props = Nested(layers, 3, 0);
    EXPECT_EQ(props.Caption(), "Weak Rock");
    ASSERT_EQ(props.RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        for (int col = 0; col <= 6; ++col)
            EXPECT_EQ(props.GetFloatValue(col, row), 10.0 * row + col) << "column " << col;
        // The old side friction and tip resistance move; the columns between
        // keep the new table's defaults.
        EXPECT_EQ(props.GetFloatValue(15, row), 10.0 * row + 8);
        EXPECT_EQ(props.GetFloatValue(16, row), 10.0 * row + 9);
        for (int col = 8; col <= 14; ++col)
            EXPECT_EQ(props.GetFloatValue(col, row), 0.0) << "column " << col;
    }
    for (TGridTable* sets : SetTables()) {
        SCOPED_TRACE(sets->Caption());
        ASSERT_EQ(sets->RowCount(), 1);
        EXPECT_EQ(sets->GetStringValue(0, 0), "ALL");
    }
}

TEST_F(UpgradeToVersion12, PrintingCodesByPlaces) {
    const int oldCodes[] = {0, 1, 2, 7};
    const int newCodes[] = {1, 11, 111, 111};
    Model->NLCASES = 4;
    Model->NLCOMBS = 3; // the fourth row is not a combination of the model
    T.LoadCases->SetRowCount(4);
    T.LoadComb->SetRowCount(4);
    for (int row = 0; row < 4; ++row) {
        T.LoadCases->SetIntValue(22, row, oldCodes[row]);
        T.LoadComb->SetIntValue(16, row, oldCodes[row]);
        T.LoadComb->SetIntValue(1, row, 2);
    }
    Model->KodeCASESEnvPrint = 1;
    Model->KodeCOMBSEnvPrint = 5;

    Model->ConvertToVersion12();

    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(T.LoadCases->GetIntValue(22, row), newCodes[row]) << "case " << row;
        if (row < 3) {
            EXPECT_EQ(T.LoadComb->GetIntValue(16, row), newCodes[row]) << "combination " << row;
            EXPECT_EQ(T.LoadComb->GetIntValue(1, row), 0);
        }
    }
    EXPECT_EQ(T.LoadComb->GetIntValue(16, 3), 7);
    EXPECT_EQ(T.LoadComb->GetIntValue(1, 3), 2);
    EXPECT_EQ(Model->KodeCASESEnvPrint, 11);
    EXPECT_EQ(Model->KodeCOMBSEnvPrint, 111);
}

// Codes 15 to 18 of the old numbering have no property table in the old
// soil-layer table.
TEST_F(UpgradeToVersion12, OldCodeWithoutPropertiesGetsTheNewDefaults) {
    Model->NSOILLY = 1;
    T.NewSoilLayer->SetRowCount(1);
    T.NewSoilLayer->SetIntValue(0, 0, 15);
    Model->ConvertToVersion12();
    EXPECT_EQ(T.NewerSoilLayer->GetIntValue(0, 0), 10); // "Liquefied Sand Hybrid Model"
    EXPECT_EQ(Nested(*T.NewerSoilLayer, 3, 0).Caption(), "Hybrid Liquefied Sand");
}

TEST_F(UpgradeToVersion12, NoSoilLayers) {
    Model->NSOILLY = 0;
    T.NewSoilLayer->SetRowCount(1);
    T.NewerSoilLayer->SetRowCount(2);
    Model->ConvertToVersion12();
    EXPECT_EQ(T.NewerSoilLayer->RowCount(), 0);
}

} // namespace
