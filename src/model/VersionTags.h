#pragma once

#include <string>
#include <string_view>

// The program's release in its several forms, and the version tag on line 2
// of an input file.

// "2022.12", "2022.12.6" and the update as shown ("2022.12.6").
std::string GetVersionRelease();
std::string GetVersionUpdate();
std::string GetVersionUpdateName();
// The program name and the update: "Torvi 2022.12.6" (About box, caption).
std::string GetProgramVersionUpdate();
std::string GetProgramVersionUpdateName();
// The tag a saved input file carries: "TORVI2022.12.6".
std::string GetProgramVersionUpdateUpper();
// The update-check query: "TORVI;2022.12.6".
std::string GetProgramVersionUpdateUpper2();
// Workbooks: the release a workbook is checked against ("TORVI2022.12") and
// the tag written into one ("TORVI2022.12.6").
std::string GetProgramVersionReleaseUpper();
std::string GetProgramVersionUpdateReleaseUpper();

// The release date (11/15/23).
struct TReleaseDate {
    int Year;
    int Month;
    int Day;
};
TReleaseDate GetReleaseDateParts();
// As the update check sends it: "11/15/23".
std::string GetReleaseDateText();

// True only when the tag is one of the tags its version's releases wrote
// (whole-text comparison).
bool CheckPreviousVersion7(std::string_view tag);
bool CheckVersion7(std::string_view tag);
bool CheckVersion8(std::string_view tag);
bool CheckVersion9(std::string_view tag);
bool CheckVersion10(std::string_view tag);
// True when the tag holds the release of that version, whatever the update
// number after it.
bool CheckVersion11(std::string_view tag);
bool CheckVersion12(std::string_view tag);

// The reader family that opening a file chooses from its tag: substring tests
// in a fixed order, the first that holds decides. Version7 and Older set no
// version flag of the model.
enum class TVersionFamily { Version8, Version9, Version10, Version11, Version12, Version7, Older };

TVersionFamily VersionFamilyOf(std::string_view tag);
