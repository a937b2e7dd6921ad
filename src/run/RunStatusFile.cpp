/*
 * Turns the engine's status file into a TRunStatus, copies it into the status columns of the
 * tables and words it for the user. Reading goes line by line: the count lines size the two
 * vectors and the item lines fill them, so a count has to precede its items. An item's number is
 * its vector index plus 1, and the table rows and the names in messages rely on that order.
 */
#include "run/RunStatusFile.h"

#include "model/InputFileReading.h"
#include "model/LoadTableColumns.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

int IntOr(const std::string& text, int fallback) {
    int value = 0;
    return TryTextToInt(text, value) ? value : fallback;
}

// "CASE 2 STATUS 1 ..." / "COMB 1 STATUS 9 ...": the status into its slot.
void ReadItemLine(const std::vector<std::string>& w, std::vector<int>& statuses) {
    if (w.size() < 4 || w[2] != "STATUS")
        return;
    // An unreadable number becomes 0, which the range test below refuses. That test also passes
    // over an item that comes before its count, as the vector is still empty then.
    const int number = IntOr(w[1], 0);
    if (number >= 1 && number <= static_cast<int>(statuses.size()))
        statuses[static_cast<std::size_t>(number - 1)] = IntOr(w[3], 0);
}

// The statuses of a count's items, all 0; the count is bounded by the rows
// its table may have before anything is sized by it. The reason when it
// cannot be taken.
std::string SizeByCount(const std::string& word, const char* what, int largest,
                        std::vector<int>& statuses) {
    int count = 0;
    // Negative counts are refused before the cast to size_t, where -1 would become an enormous
    // size.
    if (!TryTextToInt(word, count) || count < 0 || count > largest)
        return "the count " + word + " of " + what + " lies outside 0 to " + IntToText(largest);
    statuses.assign(static_cast<std::size_t>(count), 0);
    return {};
}

// The status is what the last run found, not an edit of the model: the
// table's changed flag stays as it was.
void WriteColumn(TGridTable& table, const std::vector<int>& statuses) {
    const bool changed = table.Changed();
    // Goes by the table's rows, not the file's: with statuses 1 and 9 and three rows, the column
    // becomes 1, 9, 0, and statuses beyond the last row are dropped.
    for (int row = 0; row < table.RowCount(); ++row)
        table.SetIntValue(CaseCol::Status, row,
                          row < static_cast<int>(statuses.size())
                              ? statuses[static_cast<std::size_t>(row)]
                              : 0);
    table.SetChanged(changed);
}

} // namespace

// WriteColumn reaches both tables through CaseCol::Status, so the build has to stop if the two
// columns ever differ.
static_assert(CaseCol::Status == CombCol::Status);

int TRunStatus::Analysed() const {
    return static_cast<int>(std::count(Cases.begin(), Cases.end(), 1) +
                            std::count(Combinations.begin(), Combinations.end(), 1));
}

int TRunStatus::NotPerformed() const {
    return static_cast<int>(std::count(Cases.begin(), Cases.end(), 9) +
                            std::count(Combinations.begin(), Combinations.end(), 9));
}

int TRunStatus::SolvedInPart() const {
    return static_cast<int>(std::count(Cases.begin(), Cases.end(), 2) +
                            std::count(Combinations.begin(), Combinations.end(), 2));
}

bool ReadRunStatus(const std::string& path, TRunStatus& status, std::string& error) {
    // On a false result, an empty error means a missing file or one that is no status file, while
    // a text means a refused count. The end message of the run tells the two apart by this.
    error.clear();
    std::vector<std::string> lines;
    try {
        lines = SplitLines(ReadTextFile(path));
    } catch (const Exception&) {
        return false;
    }
    if (lines.empty() || TrimBlanks(lines.front()) != "TORVI ENGINE STATUS")
        return false;
    // Filled apart from the caller's status and moved there only at the end, so that a refusal
    // halfway leaves the caller's untouched.
    TRunStatus read;
    const TMainTables& tables = MainTables();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Lines that match none of the forms below, the title among them, are skipped. A repeated
        // RUN line replaces the earlier word, and a repeated count resets its statuses to 0.
        const std::vector<std::string> w = SplitWords(lines[i]);
        if (w.size() >= 2 && w[0] == "RUN")
            read.Run = w[1];
        else if (w.size() >= 3 && w[0] == "LOAD" && w[1] == "CASES")
            error = SizeByCount(w[2], "load cases", RowLimit(*tables.LoadCases), read.Cases);
        else if (w.size() >= 3 && w[0] == "LOAD" && w[1] == "COMBINATIONS")
            error = SizeByCount(w[2], "load combinations", RowLimit(*tables.LoadComb),
                                read.Combinations);
        else if (!w.empty() && w[0] == "CASE")
            ReadItemLine(w, read.Cases);
        else if (!w.empty() && w[0] == "COMB")
            ReadItemLine(w, read.Combinations);
        if (!error.empty()) {
            error = "line " + std::to_string(i + 1) + ": " + error;
            return false;
        }
    }
    // Without a RUN line the file does not count as a status file, even if its title is right.
    if (read.Run.empty())
        return false;
    status = std::move(read);
    return true;
}

void ApplyRunStatus(TMainTables& tables, const TRunStatus& status) {
    WriteColumn(*tables.LoadCases, status.Cases);
    WriteColumn(*tables.LoadComb, status.Combinations);
}

void ClearRunStatus(TMainTables& tables) {
    // An empty status has no entry for any row, so each one falls back to 0.
    ApplyRunStatus(tables, TRunStatus{});
}

std::string NotPerformedNames(const TRunStatus& status) {
    std::string names;
    // Both calls append to the same names, so the comma also joins the two kinds: cases {1, 9} and
    // combinations {9} give "load case 2, combination 1".
    const auto add = [&](const std::vector<int>& statuses, const char* kind) {
        for (std::size_t i = 0; i < statuses.size(); ++i)
            if (statuses[i] == 9)
                names += (names.empty() ? "" : ", ") + std::string(kind) + " " +
                         IntToText(static_cast<long long>(i + 1));
    };
    add(status.Cases, "load case");
    add(status.Combinations, "combination");
    return names;
}

namespace {

// The load fraction the notes give a loading ("Load case 2 (Lateral): part
// of the load solved: the load fraction 0.75 was reached; ..."), empty when
// they give none.
std::string NotedFraction(const std::string& notes, const std::string& who) {
    static const std::string kFraction = "part of the load solved: the load fraction ";
    for (const std::string& line : SplitLines(notes)) {
        // The " (" or ":" after the number keeps "Load case 1" from matching a line about "Load
        // case 12".
        if (!line.starts_with(who + " (") && !line.starts_with(who + ":"))
            continue;
        if (const std::size_t at = line.find(kFraction); at != std::string::npos) {
            const std::string rest = line.substr(at + kFraction.size());
            // Takes the text up to the next blank, "0.75" from "0.75 was reached"; with no blank,
            // find gives npos and the whole rest is taken. It stays text and is never converted to
            // a number.
            return rest.substr(0, rest.find(' '));
        }
    }
    return {};
}

} // namespace

std::string SolvedInPartNames(const TRunStatus& status, const std::string& notes) {
    std::string names;
    // kind is the wording for the user and noted the one the notes use; they differ, as in
    // "combination" and "Load combination", so the search needs its own.
    const auto add = [&](const std::vector<int>& statuses, const char* kind, const char* noted) {
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            if (statuses[i] != 2)
                continue;
            const std::string number = IntToText(static_cast<long long>(i + 1));
            names += (names.empty() ? "" : ", ") + std::string(kind) + " " + number;
            const std::string fraction = NotedFraction(notes, std::string(noted) + " " + number);
            if (!fraction.empty())
                names += " to the load fraction " + fraction;
        }
    };
    add(status.Cases, "load case", "Load case");
    add(status.Combinations, "combination", "Load combination");
    return names;
}

std::string RunStatusText(int status) {
    switch (status) {
    case 0:
        return "Not analysed";
    case 1:
        return "Analysis completed";
    case 2:
        return "Part of the load solved";
    case 9:
        return "Analysis not performed";
    }
    // A status without a wording of its own is shown by its number, so 5 gives "Status 5".
    return "Status " + IntToText(status);
}
