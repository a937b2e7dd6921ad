// The load-factor files of the combinations, both kinds, on a model of three
// load cases; what is taken replaces the combinations and is written again,
// and must read back the same.

#include "FuzzTarget.h"

#include "loading/LoadFactorFiles.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/Exception.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <cstdlib>

namespace {

std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool SameFactors(const std::vector<TFileCombination>& a, const std::vector<TFileCombination>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t m = 0; m < a.size(); ++m) {
        if (a[m].MomentFactor != b[m].MomentFactor || a[m].ShearFactor != b[m].ShearFactor ||
            a[m].Entries.size() != b[m].Entries.size())
            return false;
        for (size_t e = 0; e < a[m].Entries.size(); ++e)
            if (a[m].Entries[e].Case != b[m].Entries[e].Case ||
                a[m].Entries[e].Factor != b[m].Entries[e].Factor)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    TGroupData& model = *GroupData;
    TGridTable& cases = *MainTables().LoadCases;
    TGridTable& combs = *MainTables().LoadComb;
    cases.SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        cases.SetIntValue(CaseCol::LoadType, row, row);
    model.NLCASES = 3;
    for (TLoadFactorFileKind kind : {TLoadFactorFileKind::LRFD, TLoadFactorFileKind::Comb}) {
        std::vector<TFileCombination> read;
        try {
            read = ParseLoadFactorFile(kind, FuzzText(data, size), cases, combs, model);
        } catch (const Exception&) {
            continue; // refused with a message
        }
        ReplaceLoadCombinations(combs, model, read);
        const std::string written = Text(LoadFactorFileLines(kind, cases, combs, model, "fuzz"));
        // What the program writes, it reads back: the same factors.
        const std::vector<TFileCombination> again =
            ParseLoadFactorFile(kind, written, cases, combs, model);
        if (!SameFactors(again, read))
            std::abort();
    }
    return 0;
}
