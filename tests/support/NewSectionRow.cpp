/*
 * Writes default properties into one existing row of a section table, whose number also goes into
 * column 0.
 */
#include "support/NewSectionRow.h"

#include "tables/Table.h"

void SetNewSectionRow(TGridTable& sections, int row) {
    sections.SetIntValue(0, row, row);
    sections.SetIntValue(1, row, 0);
    sections.SetStringValue(2, row, "Section ");
    // Zeroing the whole range first matters: the lines below then overwrite only the properties
    // that start non-zero.
    for (int column = 3; column <= 16; ++column)
        sections.SetFloatValue(column, row, 0.0);
    for (int column : {3, 5, 6}) // diameter, width, depth
        sections.SetFloatValue(column, row, 1.0);
    sections.SetFloatValue(9, row, 0.1);  // flange thickness
    sections.SetFloatValue(10, row, 0.1); // web thickness
    sections.SetFloatValue(11, row, 1.0); // shear modulus
}
