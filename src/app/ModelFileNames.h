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

// Save writes in place only a model read from a current-format file; a new
// model (the bare name NewGroup.tv12d) and any other extension go through
// Save As.
bool SavesInPlace(std::string_view FileName);
// The name Save As proposes: an older format's extension becomes ".tv12d".
std::string SaveAsProposal(std::string_view FileName);

// The file named on the command line: ".tv8d" appended when the name holds no
// "." at all (the folders included).
std::string CommandLineFileName(std::string_view argument);
// The model a dropped file belongs to: its last character becomes "d", and a
// slab-program input (".px12d") becomes the model's ".tv12d". Any companion
// file of a model thus opens the model itself.
std::string DroppedModelFileName(std::string_view name);
