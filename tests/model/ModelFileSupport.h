#pragma once

#include "model/GrpData.h"
#include "support/FileModel.h"

#include <memory>
#include <string>
#include <vector>

// Reads an input file as opening a version-12 file does: the model reset,
// every table emptied, line 1 as the title, the first word of line 2 as the
// tag, the body read, then every table raised to its MinRows.
std::unique_ptr<TGroupData> ReadModelFile(const std::string& path);

// Every cell of the main window's tables and of the tables nested in them,
// each as "table/row/column = text" with the nesting in its name, and every
// table's row count: the model as the window holds it, to compare table by
// table.
std::vector<std::string> MainTableCells();

std::vector<std::string> FileLines(const std::string& path);
// Writes the lines with CR LF after each.
void WriteFileLines(const std::string& path, const std::vector<std::string>& lines);

// The position of the line right after the header; fails the test when the
// file has no such header.
size_t LineAfterHeader(const std::vector<std::string>& lines, const std::string& header);
// The first line equal to Text after the first line equal to At; fails the
// test when there is none.
std::vector<std::string>::iterator LineAfter(std::vector<std::string>& lines,
                                             const std::string& at, const std::string& text);
// The lines between the header and the next line that starts with "* ".
std::vector<std::string> SectionLines(const std::vector<std::string>& lines,
                                      const std::string& header);
// Words of a line separated by single blanks, trailing blanks ignored.
std::vector<std::string> Words(const std::string& line);
std::string JoinWords(const std::vector<std::string>& words);

// Saves the model, replaces the line at `offset` after the header with
// `line` and reads the file back into `read`; the messages of the reading are
// returned.
std::vector<std::string> ReadWithLine(TGroupData& model, const std::string& header, size_t offset,
                                      const std::string& line, std::unique_ptr<TGroupData>& read);
