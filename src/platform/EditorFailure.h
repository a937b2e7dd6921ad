#pragma once

#include <string>

// What the user is told when the text editor of the settings cannot be
// started for a file: the editor and the file named, so that the setting
// can be mended.
std::string TextEditorFailureText(const std::string& editor, const std::string& fileName);
