#pragma once

#include <span>
#include <string>
#include <string_view>

class TGroupData;

// The engine's text files that the Computation and Graphs menus open in the
// user's text editor, by menu item.

// The model's file that the item opens; an item of the table that names a
// file of the current load case gives that case's file. Empty for an item
// that opens no text file.
std::string TextFileOfItem(std::string_view item, const TGroupData& model, int CurrentLoadCase);

// The items that open a text file, in menu order.
std::span<const std::string_view> TextFileItems();

// A file of one load case: the input file name with its extension replaced
// by "_", the case number and ext (Abc.tv12d, 3, ".tvr" gives Abc_3.tvr).
std::string CaseFileName(std::string_view FileName, int loadCase, std::string_view ext);
