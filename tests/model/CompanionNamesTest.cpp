/*
 * Checks the names a model derives from its input file name: one group replaces the last
 * character, the other replaces the last five with a slab ending. GetFilenames fills the fields
 * from FileName, so each test sets FileName first and calls it afterwards. The last test holds the
 * static IsOwnCompanionName against the names actually derived, so the two have to change
 * together.
 */
#include "model/GrpData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A pointer to member lets one table pair each field with its expected name.
struct TExpectedName {
    std::string TGroupData::*Field;
    const char* Name;
};

// The letters j and q have no field and d is the input file itself, which leaves 23 names beside
// it. The slab group has 16 names, with the input file px12d among them.
TEST(CompanionNames, EveryLetterOfTheInputFileAndTheSlabFiles) {
    auto model = TGroupData::Create();
    model->FileName = "/w/Bridge.tv12d";
    model->GetFilenames();
    const TExpectedName expected[] = {
        {&TGroupData::FileNameAllP, "/w/Bridge.tv12a"},
        {&TGroupData::FileNameGlob, "/w/Bridge.tv12b"},
        {&TGroupData::FileNameCurr, "/w/Bridge.tv12c"},
        {&TGroupData::FileNamePrnt, "/w/Bridge.tv12e"},
        {&TGroupData::FileNameStif, "/w/Bridge.tv12f"},
        {&TGroupData::FileNameStff, "/w/Bridge.tv12g"},
        {&TGroupData::FileNameStfn, "/w/Bridge.tv12h"},
        {&TGroupData::FileNameIter, "/w/Bridge.tv12i"},
        {&TGroupData::FileNameBend, "/w/Bridge.tv12k"},
        {&TGroupData::FileNameFail, "/w/Bridge.tv12l"},
        {&TGroupData::FileNameLoad, "/w/Bridge.tv12m"},
        {&TGroupData::FileNameSoil, "/w/Bridge.tv12n"},
        {&TGroupData::FileNameOutp, "/w/Bridge.tv12o"},
        {&TGroupData::FileNamePlot, "/w/Bridge.tv12p"},
        {&TGroupData::FileNameNote, "/w/Bridge.tv12r"},
        {&TGroupData::FileNameStat, "/w/Bridge.tv12s"},
        {&TGroupData::FileNameSumm, "/w/Bridge.tv12t"},
        {&TGroupData::FileNameTzdt, "/w/Bridge.tv12u"},
        {&TGroupData::FileNameSuLC, "/w/Bridge.tv12v"},
        {&TGroupData::FileNameSprn, "/w/Bridge.tv12w"},
        {&TGroupData::FileNameFlex, "/w/Bridge.tv12x"},
        {&TGroupData::FileNameStop, "/w/Bridge.tv12y"},
        {&TGroupData::FileNameCurv, "/w/Bridge.tv12z"},
        {&TGroupData::FileSlabName, "/w/Bridge.px12d"},
        {&TGroupData::FileSlabBeam, "/w/Bridge.px12b"},
        {&TGroupData::FileSlabCont, "/w/Bridge.px12c"},
        {&TGroupData::FileSlabEcho, "/w/Bridge.px12e"},
        {&TGroupData::FileSlabDisp, "/w/Bridge.px12f"},
        {&TGroupData::FileSlabCutt, "/w/Bridge.px12g"},
        {&TGroupData::FileSlabInpt, "/w/Bridge.px12i"},
        {&TGroupData::FileSlabElem, "/w/Bridge.px12l"},
        {&TGroupData::FileSlabNode, "/w/Bridge.px12n"},
        {&TGroupData::FileSlabOupt, "/w/Bridge.px12o"},
        {&TGroupData::FileSlabMsge, "/w/Bridge.px12r"},
        {&TGroupData::FileSlabSumm, "/w/Bridge.px12t"},
        {&TGroupData::FileSlabTcut, "/w/Bridge.px12u"},
        {&TGroupData::FileSlabTmp2, "/w/Bridge.px122"},
        {&TGroupData::FileSlabTmp3, "/w/Bridge.px123"},
        {&TGroupData::FileSlabTmp4, "/w/Bridge.px124"},
    };
    // The member access in name.Field binds tighter than the .* operator, so the field is picked
    // from the table entry first and then applied to the model.
    for (const TExpectedName& name : expected)
        EXPECT_EQ((*model).*name.Field, name.Name);
}

// One input name with a sample of each group; the remaining names differ from these in their last
// character.
struct TNameCase {
    const char* FileName;
    const char* Output;   // FileNameOutp
    const char* SlabName; // FileSlabName
    const char* SlabNode; // FileSlabNode
};

TEST(CompanionNames, DerivedByCharacterCountWhateverTheExtension) {
    // The point has no special meaning. "Bridge.tv8d" loses its last five characters, ".tv8d", so
    // the slab name becomes "Bridgepx12d" without a point. Names shorter than five characters
    // leave nothing in front of the slab ending, and an empty name yields just the letter "o".
    const TNameCase cases[] = {
        {"NewGroup.tv12d", "NewGroup.tv12o", "NewGroup.px12d", "NewGroup.px12n"},
        {"C:\\Work\\Bridge.tv8d", "C:\\Work\\Bridge.tv8o", "C:\\Work\\Bridgepx12d",
         "C:\\Work\\Bridgepx12n"},
        {"", "o", "px12d", "px12n"},
        {"ab", "ao", "px12d", "px12n"},
        // Characters, not bytes, are removed: no UTF-8 character is cut in half.
        {"/w/Brü", "/w/Bro", "/px12d", "/px12n"},
        {"/w/Pfahlgründung.tvü", "/w/Pfahlgründung.tvo", "/w/Pfahlgründunpx12d",
         "/w/Pfahlgründunpx12n"},
    };
    for (const TNameCase& c : cases) {
        SCOPED_TRACE(c.FileName);
        auto model = TGroupData::Create();
        model->FileName = c.FileName;
        model->GetFilenames();
        EXPECT_EQ(model->FileNameOutp, c.Output);
        EXPECT_EQ(model->FileSlabName, c.SlabName);
        EXPECT_EQ(model->FileSlabNode, c.SlabNode);
    }
}

// Every name GetFilenames derives, the slab input file included.
std::vector<std::string> DerivedNames(const TGroupData& model) {
    std::vector<std::string> names;
    for (const std::string* name :
         {&model.FileNameAllP, &model.FileNameGlob, &model.FileNameCurr, &model.FileNamePrnt,
          &model.FileNameStif, &model.FileNameStff, &model.FileNameStfn, &model.FileNameIter,
          &model.FileNameBend, &model.FileNameFail, &model.FileNameLoad, &model.FileNameSoil,
          &model.FileNameOutp, &model.FileNamePlot, &model.FileNameNote, &model.FileNameStat,
          &model.FileNameSumm, &model.FileNameTzdt, &model.FileNameSuLC, &model.FileNameSprn,
          &model.FileNameFlex, &model.FileNameStop, &model.FileNameCurv, &model.FileSlabName,
          &model.FileSlabBeam, &model.FileSlabCont, &model.FileSlabEcho, &model.FileSlabDisp,
          &model.FileSlabCutt, &model.FileSlabInpt, &model.FileSlabElem, &model.FileSlabNode,
          &model.FileSlabOupt, &model.FileSlabMsge, &model.FileSlabSumm, &model.FileSlabTcut,
          &model.FileSlabTmp2, &model.FileSlabTmp3, &model.FileSlabTmp4})
        names.push_back(*name);
    return names;
}

// A name is its own companion when the derivation gives it back unchanged. "Model.txt" ends in t,
// one of the replacing letters, so replacing the last character reproduces it. "Cap.px12d" returns
// through the slab rule, whereas "Bridge.tv12d" does not, because d belongs to the slab group
// alone.
TEST(CompanionNames, ANameThatIsOneOfItsOwnCompanionNames) {
    const struct {
        const char* Name;
        bool Own;
    } cases[] = {
        {"/w/Bridge.tv12d", false}, {"/w/Bridge.tv11d", false}, {"/w/Bridge.tvd", false},
        {"NewGroup.tv12d", false},  {"/w/Bridge.tv12o", true},  {"/w/Bridge.tv12a", true},
        {"/w/Model.txt", true},     {"/w/Model.dat", true},     {"/w/Cap.px12d", true},
        {"/w/Cap.px12n", true},     {"/w/Cap.px122", true},     {"/w/Bridge.TV12O", false},
        {"/w/Bridge.tv12q", false}, {"/w/Bridge.tv12j", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TGroupData::IsOwnCompanionName(c.Name), c.Own);
        // The same answer as the names the model derives.
        auto model = TGroupData::Create();
        // The model is filled with the same name so that both ways to the answer are tested
        // against one expected value.
        model->FileName = c.Name;
        model->GetFilenames();
        const std::vector<std::string> names = DerivedNames(*model);
        EXPECT_EQ(std::find(names.begin(), names.end(), c.Name) != names.end(), c.Own);
    }
}

} // namespace
