#pragma once

#include <string>
#include <string_view>

// Names of input files as the file commands treat them. Folders end at the
// platform's separator; an extension is the file name's text from its last
// ".", the dot included ("" when it has none).

std::string ExtractFileName(std::string_view name);
std::string ExtractFileDir(std::string_view name);
std::string ExtractFileExt(std::string_view name);
// The name with its extension replaced by ext (or ext appended).
std::string ChangeFileExt(std::string_view name, std::string_view ext);

// The short name of a model in the window's caption: the file name without
// its folder, cut at ".tv12d" when that is its extension (case-sensitive),
// its first letter made upper case when it is a to z and the name has more
// than one character. Other extensions stay visible: "pier.tv11d" gives
// "Pier.tv11d".
std::string GetDisplayName(std::string_view FileName);

// The kind of file the reader is told (the open dialog's file type index) for
// a name not chosen in the dialog, from its lower-cased extension: ".tvd" 6,
// ".tv8d" 5, ".tv9d" 4, ".tv10d" 3, ".tv11d" 2, anything else 1.
int TorviPrevOfFileName(std::string_view FileName);

// The open dialog's type index after its eight types of the past: "All Torvi
// input files", which shows every input file whatever its version.
inline constexpr int AllInputFilesType = 9;
// The kind of file the reader is told for a file chosen in the open dialog
// with the given type index: the index itself, except for the combined type,
// whose files take their kind from their extension as files opened by name.
int TorviPrevOfChoice(int FileTypeIndex, std::string_view FileName);

// Save writes in place only a model read completely from a current-format
// file; a new model (the bare name NewGroup.tv12d), any other extension, a
// name that is one of the model's own companion names (a run would write over
// it) and a model read with errors (stopped early, or with references
// reported) go through Save As, so that such a file is replaced only when the
// user chooses it in the dialog.
bool SavesInPlace(std::string_view FileName, bool ReadWithErrors = false);
// The name Save As proposes: an older format's extension, and an own
// companion name, become ".tv12d". For a model read with errors the proposal
// names no existing file: "-1", "-2", ... is added to the name where needed.
std::string SaveAsProposal(std::string_view FileName, bool ReadWithErrors = false);

// Why the name cannot be opened as an input file, empty when it can: "Input
// file :" + name + " does not exist. Please check", or that it names a
// folder or something else that is not a file.
std::string InputFileProblem(const std::string& name);

// Where the file dialogs start: the working folder of the settings while it
// is a folder, else the user's home folder (never the folder the program
// happens to run in).
std::string DialogStartFolder(const std::string& WorkingFolder, const std::string& HomeFolder);

// Why Save As refuses a chosen name, empty when it takes it: a name that is
// one of the model's own companion names would be written over by a run.
std::string RefusedSaveName(std::string_view name);

// The full name of a file given relative to the current folder, "." and ".."
// resolved by the name alone (a link keeps its own name).
std::string AbsoluteFileName(std::string_view name);

// The file named on the command line: ".tv8d" appended when the name holds no
// "." at all (the folders included) and names no folder.
std::string CommandLineFileName(std::string_view argument);
// The model a dropped file belongs to: its last character becomes "d", and a
// slab-program input (".px12d") becomes the model's ".tv12d". Any companion
// file of a model thus opens the model itself.
std::string DroppedModelFileName(std::string_view name);
