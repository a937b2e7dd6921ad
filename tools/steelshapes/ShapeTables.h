#pragma once

#include <string>
#include <vector>

// A table of shapes as read from its comma-separated file: the column names
// and one row of texts per shape, each row as long as the names.
struct TShapeTable {
    std::string FileName;
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;
};

// Raises EFileError when the file cannot be read, holds a quoted field (the
// tables hold none), or a row whose length differs from the names'.
TShapeTable ReadShapeTable(const std::string& fileName);

// The database file's bytes from the US and SI tables; raises EFileError when
// the tables lack a column the database needs or do not list the same shapes.
std::string BuildDatabase(const TShapeTable& us, const TShapeTable& si);
