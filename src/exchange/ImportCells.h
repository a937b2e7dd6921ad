#pragma once

#include "platform/Exception.h"

#include <string>

struct TReadCell;
struct TReadSheet;

// A workbook that an import refuses: the message is the text shown to the
// user ("...\rPlease check"); the model is left as it was.
class EWorkbookRefused : public Exception {
public:
    using Exception::Exception;
};

// A cell as the imports read it: a number cell as its shortest text that reads
// back as the same value in the C locale ("0.1", "3", "1.5E-05"), an error
// cell as its error text ("#N/A"), any other cell as its text.
std::string ImportText(const TReadCell& cell);

// The cells of one sheet of a workbook as an import converts them. A cell
// that does not give what is asked raises EWorkbookRefused naming the sheet,
// the cell and its text.
class TImportSheet {
public:
    explicit TImportSheet(const TReadSheet& sheet) : fSheet(sheet) {}

    const std::string& Name() const;
    // No cell, or one without text.
    bool IsEmpty(int row, int column) const;
    // The text as read (ImportText); empty for an empty cell.
    std::string Text(int row, int column) const;
    // A number cell's value, or a text read as a number with "." and, failing
    // that, with the user's decimal separator.
    double Real(int row, int column) const;
    // A real that is a whole number within the range of an integer.
    int Integer(int row, int column) const;
    // Refuses the cell's value, which is not `what` ("not a load case").
    [[noreturn]] void RefuseCell(int row, int column, const std::string& what) const;

private:
    [[noreturn]] void RefuseValue(int row, int column, const std::string& text,
                                  const std::string& what) const;

    const TReadSheet& fSheet;
};
