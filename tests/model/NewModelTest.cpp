#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"
#include "tables/Units.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kYoungModulus = 38;           // Sections
constexpr int kTolerancePileDeflection = 8; // LoadCases
constexpr int kAngleBeta = 4;               // Pile3Dxyzt

// Field is a pointer to a member and is read with model.*d.Field, so one loop can check fields of
// any name. Name appears in the failure message.
struct TIntDefault {
    const char* Name;
    int TGroupData::*Field;
    int Value;
};

struct TRealDefault {
    const char* Name;
    double TGroupData::*Field;
    double Value;
};

// A field with its name for the failure message.
#define FIELD_DEFAULT(field, value)                                                                \
    { #field, &TGroupData::field, value }

// The defaults a new model and a model about to be read share.
const std::vector<TIntDefault> SharedIntDefaults = {
    FIELD_DEFAULT(KSECT, 0),
    FIELD_DEFAULT(RFAL, 0),
    FIELD_DEFAULT(KTM, 0),
    FIELD_DEFAULT(KAX, 0),
    FIELD_DEFAULT(KLP, 0),
    FIELD_DEFAULT(MIXPY, 0),
    FIELD_DEFAULT(KDATA, 1),
    FIELD_DEFAULT(IFA, 1),
    FIELD_DEFAULT(IFADIAM, 1),
    FIELD_DEFAULT(IFAD, 0),
    FIELD_DEFAULT(KEAP, 0),
    FIELD_DEFAULT(KCAP, 0),
    FIELD_DEFAULT(KCAPGEN, 0),
    FIELD_DEFAULT(KCAPRECT, 1),
    FIELD_DEFAULT(KCAPAUTODRAW, 1),
    FIELD_DEFAULT(CAPAnalysis, 0),
    FIELD_DEFAULT(CAPSetRedFact, 0),
    FIELD_DEFAULT(CAPSoil, 0),
    FIELD_DEFAULT(CAPNsprs, 10),
    FIELD_DEFAULT(K2D3D, 3),
    FIELD_DEFAULT(K2DFLEX, 0),
    FIELD_DEFAULT(KSYMEI, 0),
    FIELD_DEFAULT(UseKipsLoading, 0),
    FIELD_DEFAULT(MSOIL, 0),
    FIELD_DEFAULT(ISAMESOIL, 0),
    FIELD_DEFAULT(IW, 0),
    FIELD_DEFAULT(KNLEI, 1),
    FIELD_DEFAULT(IEXTEND, 1),
    FIELD_DEFAULT(IBATT, 1),
    FIELD_DEFAULT(ILAYERING, 1),
    FIELD_DEFAULT(IGENLD, 1),
    FIELD_DEFAULT(KCYCL, 1),
    FIELD_DEFAULT(RCYCL, 1),
    FIELD_DEFAULT(MAXFD, 100),
    FIELD_DEFAULT(MAXIT, 100),
    FIELD_DEFAULT(FLEXCAP, 0),
    FIELD_DEFAULT(KODERIGID, 0),
    FIELD_DEFAULT(KSHEARDEF, 1),
    FIELD_DEFAULT(KSECONDORDER, 1),
    FIELD_DEFAULT(NelemY, 4),
    FIELD_DEFAULT(NelemZ, 4),
    FIELD_DEFAULT(NMatch, 1),
    FIELD_DEFAULT(FlexType, 0),
    FIELD_DEFAULT(CapThin, 0),
    FIELD_DEFAULT(GNumber, 0),
    FIELD_DEFAULT(GBNumber, 0),
    FIELD_DEFAULT(GBAuto, 0),
    FIELD_DEFAULT(NBSection, 0),
    FIELD_DEFAULT(GBAdd, 0),
    FIELD_DEFAULT(KPYOP, 0),
    FIELD_DEFAULT(IGP, 1),
    FIELD_DEFAULT(NLCASES, 0),
    FIELD_DEFAULT(NLCOMBS, 0),
    FIELD_DEFAULT(NDLSETS, 0),
    FIELD_DEFAULT(NSMSETS, 0),
    FIELD_DEFAULT(NEISETS, 0),
    FIELD_DEFAULT(KodeCASESEnv, 0),
    FIELD_DEFAULT(KodeCOMBSEnv, 0),
    FIELD_DEFAULT(KodeCASESEnvPrintInc, 1),
    FIELD_DEFAULT(KodeCOMBSEnvPrintInc, 1),
    FIELD_DEFAULT(NPILESG, 0),
    FIELD_DEFAULT(NPILEST, 0),
    FIELD_DEFAULT(NPILEPR, 0),
    FIELD_DEFAULT(NSECTPR, 0),
    FIELD_DEFAULT(NSOILLY, 0),
    FIELD_DEFAULT(NPLATEPR, 0),
    FIELD_DEFAULT(NNODESC, 0),
    FIELD_DEFAULT(NPLATES, 0),
    FIELD_DEFAULT(NBEAMS, 0),
    FIELD_DEFAULT(NSPRNODE, 0),
    FIELD_DEFAULT(NSPRPLATE, 0),
    FIELD_DEFAULT(NSPRBEAM, 0),
    FIELD_DEFAULT(NRIGID, 0),
};

// In English units.
const std::vector<TRealDefault> SharedRealDefaults = {
    FIELD_DEFAULT(IFADY, 1.0),
    FIELD_DEFAULT(IFADZ, 1.0),
    FIELD_DEFAULT(CAPK50, 0.0),
    FIELD_DEFAULT(CAPFult, 0.0),
    FIELD_DEFAULT(CAPymax, 0.0),
    FIELD_DEFAULT(ALRF, 1.0),
    FIELD_DEFAULT(TOLFD, 0.00001),
    FIELD_DEFAULT(TOLP, 0.00001),
    FIELD_DEFAULT(DELTAT, 1.0),
    FIELD_DEFAULT(DELTATMIN, 1.0),
    FIELD_DEFAULT(CenterY, 0.0),
    FIELD_DEFAULT(CenterZ, 0.0),
    FIELD_DEFAULT(CapYoung, 3000000.0),
    FIELD_DEFAULT(CapPoisson, 0.3),
    FIELD_DEFAULT(FV1, 0.0),
    FIELD_DEFAULT(FV2, 0.0),
    FIELD_DEFAULT(FV3, 0.0),
    FIELD_DEFAULT(CapL, 0.0),
    FIELD_DEFAULT(CapW, 0.0),
    FIELD_DEFAULT(CapD, 0.0),
    FIELD_DEFAULT(CapEQD, 0.0),
    FIELD_DEFAULT(CapTOP, 0.0),
    FIELD_DEFAULT(CapFactor, 1.0),
};

// The real values are compared exactly and are in English units, so this may be called only for a
// model in those units; an SI model would fail on CapYoung and TOLP.
void ExpectSharedDefaults(const TGroupData& model) {
    for (const TIntDefault& d : SharedIntDefaults)
        EXPECT_EQ(model.*d.Field, d.Value) << d.Name;
    for (const TRealDefault& d : SharedRealDefaults)
        EXPECT_EQ(model.*d.Field, d.Value) << d.Name;
    EXPECT_EQ(model.Title, "New Group");
    EXPECT_EQ(model.FileName, "NewGroup.tv12d");
    for (bool flag : {model.Version8, model.Version9, model.Version10, model.Version11})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(model.Version12);
    for (bool flag : {model.KodeNpile, model.KodeNprop, model.KodeNsoil, model.KodeNpltpr,
                      model.KodeNnodes, model.KodeNplate, model.KodeNbeams, model.KodeNSPRNODE,
                      model.KodeNSPRPLATE, model.KodeNSPRBEAM, model.KodeNRIGID})
        EXPECT_FALSE(flag);
}

class NewModel : public ::testing::Test {
protected:
    // Units picks the system for the next Create, 1 for English and 2 for SI, and Calls collects
    // what the model asks of the main window. Each test gets its own.
    TRecordingMainServices Services;
};

TEST_F(NewModel, EnglishDefaults) {
    auto model = TGroupData::Create();
    EXPECT_FALSE(model->SIUnits());
    ExpectSharedDefaults(*model);
    // The two print codes are checked here and not in the shared list, because a model reset with
    // InitValues has 0 in them.
    EXPECT_EQ(model->KodeCASESEnvPrint, 1);
    EXPECT_EQ(model->KodeCOMBSEnvPrint, 1);
    EXPECT_EQ(model->KodeBin, 1);
    EXPECT_EQ(model->KodeSoilR, 0);
    EXPECT_EQ(model->NodeSoilR, 40);
    EXPECT_EQ(model->KodeLatR, 0);
    EXPECT_EQ(model->KodeAxiR, 0);
    // Not set: empty names until GetFilenames, working fields and FV4 to FV6 zero.
    EXPECT_EQ(model->FileNameOutp, "");
    EXPECT_EQ(model->Version, "");
    EXPECT_EQ(model->FV4, 0.0);
    EXPECT_EQ(model->SOILTYPE, 0);
}

TEST_F(NewModel, SIDefaultsAreTheEnglishOnesConverted) {
    Services.Units = 2;
    auto model = TGroupData::Create();
    EXPECT_TRUE(model->SIUnits());
    EXPECT_NEAR(model->CapYoung, 20684271.8, 0.1);
    // A force per area: times 39.37 inches per metre twice, divided by 224.8 pounds per
    // kilonewton, which takes 3000000 to about 20684271.8. The comparison allows a few units in
    // the last place, as the order of the factors may change the rounding.
    EXPECT_DOUBLE_EQ(model->CapYoung, 3000000.0 * 39.37007874 * 39.37007874 / 224.808943871);
    // A length is divided once, so 0.00001 becomes about 0.000000254. TOLFD, CapPoisson and the
    // count NodeSoilR must come through unchanged.
    EXPECT_DOUBLE_EQ(model->TOLP, 0.00001 / 39.37007874);
    EXPECT_EQ(model->CapL, 0.0);
    EXPECT_EQ(model->TOLFD, 0.00001);
    EXPECT_EQ(model->CapPoisson, 0.3);
    EXPECT_EQ(model->NodeSoilR, 40);
}

// Expects the state of the tables right after a creation or reset, whatever the units. The ASSERT
// leaves only this function when a set has another row count, so the test that called it goes on.
void ExpectTablesAtMinRowsWithAllSets() {
    TMainTables& tables = MainTables();
    for (const TGridTable* table : tables.AllTables())
        EXPECT_EQ(table->RowCount(), table->MinRows()) << table->Identifier();
    const std::vector<const TGridTable*> sets = {
        tables.PileSets,  tables.NOdeSets,  tables.ElemSets,  tables.BeamSets,
        tables.PIleSets2, tables.NOdeSets2, tables.ElemSets2, tables.BeamSets2};
    for (const TGridTable* set : sets) {
        ASSERT_EQ(set->RowCount(), 1);
        EXPECT_EQ(set->GetStringValue(0, 0), "ALL");
    }
}

// Every table holds its MinRows rows of column defaults, in the units of the
// model; the set tables hold "ALL".
TEST_F(NewModel, TablesHoldTheirMinimumRowsAndTheSetsAll) {
    TMainTables& tables = MainTables();
    // Both tables are given extra rows first, so the creation has to cut them back and not only
    // fill up missing rows.
    tables.LoadCases->SetRowCount(12);
    tables.PIleSets2->SetRowCount(4);
    auto model = TGroupData::Create();
    ExpectTablesAtMinRowsWithAllSets();
    EXPECT_EQ(tables.Sections->GetFloatValue(kYoungModulus, 0), 29000000.0);

    Services.Units = 2;
    // The new model is built before the assignment destroys the old one. The checks below would
    // also notice if that destruction disturbed the shared tables.
    model = TGroupData::Create();
    ExpectTablesAtMinRowsWithAllSets();
    for (TGridTable* table : tables.UnitsSwitchTables())
        EXPECT_EQ(table->Units(), 2) << table->Identifier();
    EXPECT_EQ(tables.CenterGroupTable->Units(), 2);
    // The default modulus is the English 29000000 converted as force per area, not a separate SI
    // default.
    EXPECT_DOUBLE_EQ(tables.Sections->GetFloatValue(kYoungModulus, 0),
                     29000000.0 * UnitsFactor(1, 2, "F/L^2"));

    tables.NodeCoordinates->SetRowCount(9);
    // The services still ask for SI here, yet the reset must bring the tables back to units 1.
    model->InitValues();
    ExpectTablesAtMinRowsWithAllSets();
    EXPECT_EQ(tables.Sections->Units(), 1);
}

// Child windows close before any table is touched; a new model's tables
// hold their MinRows rows of defaults.
TEST_F(NewModel, ChildWindowsCloseBeforeAnyTableIsTouched) {
    TMainTables& tables = MainTables();
    tables.LoadCases->SetRowCount(7);
    // -1 cannot be a row count, so it would show that HideAll was never called.
    int rowsAtHideAll = -1;
    // The hook runs while the call is being made. Finding the 7 rows still there proves that the
    // windows close before the tables are emptied; an open editor could otherwise show rows that
    // are gone.
    Services.OnCall = [&](const std::string& call) {
        if (call == "HideAll")
            rowsAtHideAll = tables.LoadCases->RowCount();
    };
    // The returned model is destroyed at once, but the tables are global and can still be
    // examined.
    TGroupData::Create();
    EXPECT_EQ(rowsAtHideAll, 7);
    EXPECT_EQ(tables.LoadCases->RowCount(), tables.LoadCases->MinRows());
    EXPECT_EQ(Services.Calls, (std::vector<std::string>{"HideAll", "SetDataChanged(0)"}));

    Services.Calls.clear();
    // Converting to SI at the end must not close windows or report a change again, so the list of
    // calls is the same.
    Services.Units = 2;
    TGroupData::Create();
    EXPECT_EQ(Services.Calls, (std::vector<std::string>{"HideAll", "SetDataChanged(0)"}));
}

// The emptied tables are set to English before they take their default rows,
// so the defaults do not depend on the units the tables kept from the
// previous model.
TEST_F(NewModel, SameWhateverTheUnitsOfThePreviousModel) {
    TMainTables& tables = MainTables();
    Services.Units = 2;
    auto previous = TGroupData::Create();
    // An unusual value in the earlier model, which stays alive during the next creation, would
    // reveal anything carried over.
    previous->CapYoung = 12345.0;
    ASSERT_EQ(tables.Sections->Units(), 2);
    Services.Units = 1;
    auto model = TGroupData::Create();
    ExpectSharedDefaults(*model);
    EXPECT_FALSE(model->SIUnits());
    for (TGridTable* table : tables.UnitsSwitchTables())
        EXPECT_EQ(table->Units(), 1) << table->Identifier();
    EXPECT_EQ(tables.Sections->GetFloatValue(kYoungModulus, 0), 29000000.0);
    // A tolerance that is a length, a modulus and an angle are checked together: if the defaults
    // were filled in while the tables were still in SI, the first two would differ from these
    // numbers.
    EXPECT_EQ(tables.LoadCases->GetFloatValue(kTolerancePileDeflection, 0), 0.0001);
    EXPECT_EQ(tables.Pile3Dxyzt->GetFloatValue(kAngleBeta, 0), 90.0);
}

TEST_F(NewModel, ResetBeforeReadingLeavesEnglishUnitsAndTheOldPrintCodes) {
    Services.Units = 2;
    auto model = TGroupData::Create();
    // Fields of different kinds are moved off their defaults so that the reset has to restore each
    // of them.
    model->K2D3D = 2;
    model->CapL = 9.0;
    model->NLCASES = 4;
    model->KodeNpile = true;
    // Drops the calls made by Create, leaving only those of InitValues for the comparison.
    Services.Calls.clear();

    model->InitValues();
    EXPECT_FALSE(model->SIUnits());
    ExpectSharedDefaults(*model);
    // Create had set these codes to 1; after the reset they read 0, which is why they are no part
    // of the shared defaults.
    EXPECT_EQ(model->KodeCASESEnvPrint, 0);
    EXPECT_EQ(model->KodeCOMBSEnvPrint, 0);
    EXPECT_EQ(Services.Calls, (std::vector<std::string>{"HideAll", "SetDataChanged(0)"}));
    TMainTables& tables = MainTables();
    EXPECT_EQ(tables.LoadCases->Units(), 1);
    EXPECT_EQ(tables.Sections->GetFloatValue(kYoungModulus, 0), 29000000.0);
}

TEST_F(NewModel, ClearsTheChangedFlagOfTheModelAndOfEveryTable) {
    TMainTables& tables = MainTables();
    // The model's flag lives in the services, the others in the tables, so both places have to be
    // cleared.
    Services.SetDataChanged(true);
    tables.LoadCases->SetChanged(true);
    tables.NewerSoilLayer->SetChanged(true);
    TGroupData::Create();
    EXPECT_FALSE(Services.DataChanged());
    for (TGridTable* table : tables.AllTables())
        EXPECT_FALSE(table->Changed()) << table->Identifier();
}

// Uses no fixture, so no recorder is in place and the model runs on the built-in services, which
// ask for English units and supply their own default tolerances.
TEST(NullMainServices, ModelWorksWithNoWindow) {
    auto model = TGroupData::Create();
    EXPECT_FALSE(model->SIUnits());
    EXPECT_EQ(MainServices().DefSIUnits(), 1);
    EXPECT_EQ(MainServices().DefTOLFD1(), 0.0001);
    EXPECT_EQ(MainServices().DefTOLFD2(), 0.000001);
    model->SetSIUnits(true);
    EXPECT_TRUE(model->SIUnits());
}

TEST(GroupDataSlot, SetNSMSetsStoresIntoTheGlobalModel) {
    SetNSMSets(3); // no model: nothing happens
    GroupData = TGroupData::Create();
    SetNSMSets(3);
    EXPECT_EQ(GroupData->NSMSETS, 3);
    // The slot is global and outlives the test, so it is emptied for tests that expect no model
    // there.
    GroupData.reset();
}

} // namespace
