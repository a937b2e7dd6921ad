// steelshapes: writes the program's steel-shape database from the two tables
// of standard shapes (US and SI units, same shapes in the same order).
//
//   steelshapes Shapes-US.csv Shapes-SI.csv "AISC Shapes Database v14.1.csb"
//
// Each record has 120 fields, each followed by a comma: the family (column
// Type), the 42 US values of the columns EDI_Std_Nomenclature to Iy without
// Type, the 35 US columns after Iy, and the SI values of the same 42 columns.
#include "ShapeTables.h"

#include "platform/Exception.h"
#include "platform/TextFile.h"

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: steelshapes <US table> <SI table> <database>\n";
        return 2;
    }
    try {
        const TShapeTable us = ReadShapeTable(argv[1]);
        const TShapeTable si = ReadShapeTable(argv[2]);
        WriteFileBytesAtomically(argv[3], BuildDatabase(us, si));
    } catch (const Exception& error) {
        std::cerr << "steelshapes: " << error.Message() << '\n';
        return 1;
    }
    return 0;
}
