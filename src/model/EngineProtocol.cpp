/*
 * Turns the file names, the control request and the progress of an engine run into small text
 * files and back. The names go from the model through a table of letters into a list with one line
 * a file; control and progress are files of one and two lines, replaced at each write. The control
 * and progress readers turn a file error into false, while the names reader lets it pass to its
 * caller.
 */
#include "model/EngineProtocol.h"

#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/LetterCase.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <array>

namespace {

constexpr char kInputKey[] = "INPUT";

// Pairs a letter with the model member that holds the file name, so one loop serves the whole
// table. A letter entered twice would keep only its last name.
struct TCompanionField {
    char Letter;
    std::string TGroupData::*Field;
};

// Every companion file of the input file, by its letter.
constexpr std::array<TCompanionField, 23> kCompanions{{
    {'a', &TGroupData::FileNameAllP}, {'b', &TGroupData::FileNameGlob},
    {'c', &TGroupData::FileNameCurr}, {'e', &TGroupData::FileNamePrnt},
    {'f', &TGroupData::FileNameStif}, {'g', &TGroupData::FileNameStff},
    {'h', &TGroupData::FileNameStfn}, {'i', &TGroupData::FileNameIter},
    {'k', &TGroupData::FileNameBend}, {'l', &TGroupData::FileNameFail},
    {'m', &TGroupData::FileNameLoad}, {'n', &TGroupData::FileNameSoil},
    {'o', &TGroupData::FileNameOutp}, {'p', &TGroupData::FileNamePlot},
    {'r', &TGroupData::FileNameNote}, {'s', &TGroupData::FileNameStat},
    {'t', &TGroupData::FileNameSumm}, {'u', &TGroupData::FileNameTzdt},
    {'v', &TGroupData::FileNameSuLC}, {'w', &TGroupData::FileNameSprn},
    {'x', &TGroupData::FileNameFlex}, {'y', &TGroupData::FileNameStop},
    {'z', &TGroupData::FileNameCurv},
}};

// An empty file gives an empty line; a file error passes to the caller.
std::string FirstLine(const std::string& path) {
    const std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
    return lines.empty() ? std::string() : lines.front();
}

} // namespace

std::string EngineResultText(std::int32_t koderel) {
    // The enumeration has a fixed underlying type, so the cast is defined for every code. One
    // without a case, such as 7, falls through to the text after the switch.
    switch (static_cast<TEngineResult>(koderel)) {
    case TEngineResult::Completed:
        return "The analysis was completed.";
    case TEngineResult::NamesFileMissing:
        return "The engine found no list of file names (Names.dat).";
    case TEngineResult::InputUnreadable:
        return "The engine could not read the input file.";
    case TEngineResult::Stopped:
        return "The analysis was stopped.";
    case TEngineResult::Busy:
        return "Another analysis is running.";
    case TEngineResult::UnknownRequest:
        return "The engine library does not know the request of the program.";
    case TEngineResult::Failed:
        return "The analysis failed; see the run notes.";
    }
    return "The engine ended with the unknown code " + IntToText(koderel) + ".";
}

std::string TEngineFileNames::Companion(char letter) const {
    const auto found = Companions.find(letter);
    return found == Companions.end() ? std::string() : found->second;
}

TEngineFileNames EngineFileNamesOf(const TGroupData& model) {
    TEngineFileNames names;
    names.Input = model.FileName;
    for (const TCompanionField& companion : kCompanions)
        names.Companions[companion.Letter] = model.*companion.Field;
    return names;
}

void WriteEngineNamesFile(const std::string& path, const TEngineFileNames& names) {
    std::string text = std::string(kInputKey) + " " + names.Input + "\r\n";
    // The map is sorted, so the letters follow the input line in order, whatever the order of the
    // model's table.
    for (const auto& [letter, name] : names.Companions)
        text += std::string(1, letter) + " " + name + "\r\n";
    WriteFileBytesAtomically(path, text);
}

TEngineFileNames ReadEngineNamesFile(const std::string& path) {
    TEngineFileNames names;
    for (const std::string& line : SplitLines(ReadFileBytes(path))) {
        if (TrimBlanks(line).empty())
            continue;
        // Only the first blank separates: "o My pile.out" gives the key "o" and the name "My
        // pile.out".
        const size_t blank = line.find(' ');
        // A name must follow the blank: in "o " the blank is at 1 and the size is 2, so the line
        // raises.
        if (blank == std::string::npos || blank + 1 >= line.size())
            throw EConvertError("'" + line + "' is not a key and a file name");
        const std::string key = line.substr(0, blank);
        const std::string name = line.substr(blank + 1);
        // Keys are matched with their letter case. A repeated key overwrites the name read before
        // it.
        if (key == kInputKey)
            names.Input = name;
        else if (key.size() == 1)
            names.Companions[key[0]] = name;
        else
            throw EConvertError("'" + line + "' is not a key and a file name");
    }
    return names;
}

void WriteEngineControl(const std::string& path, bool stop) {
    WriteFileBytesAtomically(path, std::string(stop ? EngineStopText : EngineStartText) + "\r\n");
}

bool EngineStopRequested(const std::string& path) {
    try {
        return UpperCase(std::string(TrimBlanks(FirstLine(path)))) == EngineStopText;
    } catch (const EFileError&) {
        return false;
    }
}

void WriteEngineProgress(const std::string& path, const TEngineProgress& progress) {
    WriteFileBytesAtomically(path, IntToText(progress.Percent) + "\r\n" + progress.Stage + "\r\n");
}

bool ReadEngineProgress(const std::string& path, TEngineProgress& progress) {
    try {
        const std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
        // Parsed into a local first, so that a failed read leaves the caller's last percentage and
        // stage as they were.
        int percent = 0;
        if (lines.empty() || !TryTextToInt(TrimBlanks(lines[0]), percent))
            return false;
        progress.Percent = percent;
        // A missing second line is no failure; the stage is then empty.
        progress.Stage = lines.size() > 1 ? lines[1] : std::string();
        return true;
    } catch (const EFileError&) {
        return false;
    }
}
