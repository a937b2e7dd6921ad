#pragma once

#include <string>

// The help that the program hands to the desktop: the help file and the
// manuals in the program's folder, and the maker's update-check page.

inline constexpr const char* HelpContentsFile = "Torvi_2022_Help_File.chm";
inline constexpr const char* UsersManualFile = "torvi2022usersmanual.pdf";
inline constexpr const char* ExamplesManualFile = "torvi2022examplemanual.pdf";
inline constexpr const char* TechnicalManualFile = "torvi2022technicalmanual.pdf";

// The update-check page with the program's release in its query:
// ".../checkupdates/check/check.php?TORVI;2022.12.6;11/15/23".
std::string UpdateCheckAddress();
