/*
 * Derives the names of the program's working and output files from the input file's name, by
 * replacing its last character or, for the slab program, its last five and then the last one
 * again. Two tables pair each name field with its suffix and serve both the filling of the fields
 * and the test of a name against them. The fields are not updated by themselves, so GetFilenames
 * must run again after FileName changes.
 */
#include "model/GrpData.h"
#include "platform/TextFile.h"

#include <string_view>

namespace {

struct TCompanion {
    std::string TGroupData::*Field;
    const char* Suffix;
};

// Each name is the input file's name without its last character, plus a letter.
constexpr TCompanion Companions[] = {
    {&TGroupData::FileNameAllP, "a"}, {&TGroupData::FileNameGlob, "b"},
    {&TGroupData::FileNameCurr, "c"}, {&TGroupData::FileNamePrnt, "e"},
    {&TGroupData::FileNameStif, "f"}, {&TGroupData::FileNameStff, "g"},
    {&TGroupData::FileNameStfn, "h"}, {&TGroupData::FileNameIter, "i"},
    {&TGroupData::FileNameBend, "k"}, {&TGroupData::FileNameFail, "l"},
    {&TGroupData::FileNameLoad, "m"}, {&TGroupData::FileNameSoil, "n"},
    {&TGroupData::FileNameOutp, "o"}, {&TGroupData::FileNamePlot, "p"},
    {&TGroupData::FileNameNote, "r"}, {&TGroupData::FileNameStat, "s"},
    {&TGroupData::FileNameSumm, "t"}, {&TGroupData::FileNameTzdt, "u"},
    {&TGroupData::FileNameSuLC, "v"}, {&TGroupData::FileNameSprn, "w"},
    {&TGroupData::FileNameFlex, "x"}, {&TGroupData::FileNameStop, "y"},
    {&TGroupData::FileNameCurv, "z"},
};

// Each further slab name is the slab input file's name without its last
// character, plus a character.
constexpr TCompanion SlabCompanions[] = {
    {&TGroupData::FileSlabBeam, "b"}, {&TGroupData::FileSlabCont, "c"},
    {&TGroupData::FileSlabEcho, "e"}, {&TGroupData::FileSlabDisp, "f"},
    {&TGroupData::FileSlabCutt, "g"}, {&TGroupData::FileSlabInpt, "i"},
    {&TGroupData::FileSlabElem, "l"}, {&TGroupData::FileSlabNode, "n"},
    {&TGroupData::FileSlabOupt, "o"}, {&TGroupData::FileSlabMsge, "r"},
    {&TGroupData::FileSlabSumm, "t"}, {&TGroupData::FileSlabTcut, "u"},
    {&TGroupData::FileSlabTmp2, "2"}, {&TGroupData::FileSlabTmp3, "3"},
    {&TGroupData::FileSlabTmp4, "4"},
};

// The slab program's input file: the name without its last five characters,
// plus "px12d".
std::string SlabName(const std::string& FileName) {
    // For example "cap.gp12d" gives "cap.px12d", from which the slab names "cap.px12b",
    // "cap.px12c" and so on follow.
    return std::string(DropLastCharacters(FileName, 5)) + "px12d";
}

std::string WithoutLastCharacter(const std::string& name) {
    return std::string(DropLastCharacters(name, 1));
}

} // namespace

void TGroupData::GetFilenames() {
    const std::string stem = WithoutLastCharacter(FileName);
    for (const TCompanion& companion : Companions)
        this->*companion.Field = stem + companion.Suffix;

    // Must be set before the slab stem is taken from it.
    FileSlabName = SlabName(FileName);
    const std::string slabStem = WithoutLastCharacter(FileSlabName);
    for (const TCompanion& companion : SlabCompanions)
        this->*companion.Field = slabStem + companion.Suffix;
}

// Tells whether a name, used as the input file, would also be one of the names derived from it.
// "cap.gp12o" is, since its stem plus "o" gives it back; "cap.gp12d" is not, as "d" is no suffix
// in the first table and its slab names contain "px12". The comparison is case-sensitive.
bool TGroupData::IsOwnCompanionName(const std::string& Name) {
    const std::string stem = WithoutLastCharacter(Name);
    for (const TCompanion& companion : Companions)
        if (stem + companion.Suffix == Name)
            return true;
    // Catches names that already end in "px12d", which SlabName returns unchanged.
    const std::string slab = SlabName(Name);
    if (slab == Name)
        return true;
    const std::string slabStem = WithoutLastCharacter(slab);
    for (const TCompanion& companion : SlabCompanions)
        if (slabStem + companion.Suffix == Name)
            return true;
    return false;
}
