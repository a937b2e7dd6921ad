#pragma once

#include <cstdint>
#include <map>
#include <string>

class TGroupData;

// What the program and its engine library exchange around a run. The program
// loads the library from its own folder, makes the input file's folder the
// current directory, writes the names file and the control file there and
// calls the entry point on a worker thread; the engine reads the saved input
// file, writes its progress file while it works, looks at the control file
// between steps and writes its status, results, notes, output and summary
// files before it returns.

// The engine library beside the program and its one entry point:
// koderel = _ITORVI(kodein, kodeout).
inline constexpr char EngineLibraryFileName[] = "libtorvi_engine.so";
inline constexpr char EngineEntryPointName[] = "_ITORVI";
using TEngineEntryPoint = std::int32_t(std::int32_t kodein, std::int32_t kodeout);

// kodein: the request. The only request is an analysis of the input file the
// names file names. kodeout: reserved, 0.
inline constexpr std::int32_t EngineRequestAnalysis = 1;

// koderel: how the call ended. The status file tells the outcome of each load
// case; these codes only say whether the engine got that far.
enum class TEngineResult : std::int32_t {
    Completed = 0,          // the files are written; the status file has every case
    NamesFileMissing = 1,   // no readable names file in the current directory
    InputUnreadable = 2,    // the input file could not be read completely
    Stopped = 3,            // the control file asked to stop; the files hold what was done
    Busy = 4,               // another run of the same library is active
    UnknownRequest = 5,     // kodein is not a request of this protocol
    Failed = 6,             // an unexpected error; the notes file says which
};

// The text of a result code for the program's messages.
std::string EngineResultText(std::int32_t koderel);

// The file list of a run, in the current directory.
inline constexpr char EngineNamesFileName[] = "Names.dat";

// Names.dat: one file a line, UTF-8, each line a key, one blank and the full
// file name (which may hold blanks): "INPUT" for the input file, then the
// letter of every companion file ("a" results, "c" progress, "s" status,
// "y" control, ...).
struct TEngineFileNames {
    std::string Input;
    // By letter; a letter the file does not list is absent.
    std::map<char, std::string> Companions;

    // The companion of the letter, empty when not listed.
    std::string Companion(char letter) const;
};

// The names of the model (FileName and its companion names, GetFilenames).
TEngineFileNames EngineFileNamesOf(const TGroupData& model);
// Writes the list into the file (replaced as a whole); raises EFileError.
void WriteEngineNamesFile(const std::string& path, const TEngineFileNames& names);
// Raises EFileError when the file cannot be read and EConvertError for a line
// that is not a key and a name.
TEngineFileNames ReadEngineNamesFile(const std::string& path);

// The control file ("y"): the program writes "START PROCESS" before the call
// and "STOP PROCESS" to ask the engine to stop; each write replaces the file
// as a whole, so the engine never reads half a line.
inline constexpr char EngineStartText[] = "START PROCESS";
inline constexpr char EngineStopText[] = "STOP PROCESS";
void WriteEngineControl(const std::string& path, bool stop);
// True when the file's first line reads "STOP PROCESS" (blanks around it and
// letter case aside); a missing or unreadable file asks nothing.
bool EngineStopRequested(const std::string& path);

// The progress file ("c"): line 1 the percentage done (0 to 100), line 2 what
// the engine is doing. The engine replaces it as a whole at every change.
struct TEngineProgress {
    int Percent = 0;
    std::string Stage;
};
void WriteEngineProgress(const std::string& path, const TEngineProgress& progress);
// False when the file is missing or not in this form.
bool ReadEngineProgress(const std::string& path, TEngineProgress& progress);
