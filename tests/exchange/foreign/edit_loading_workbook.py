#!/usr/bin/env python3
"""Edits a loading workbook as a user's openpyxl script would, and saves it.

The name of load case 1 on "Load_Cases" becomes "Edited case"; on
"Conc.Loads_3D" a concentrated load is appended to the last block (a copy of
its last row with the next index and FX 4321.5); on "Comb_Factors" the first
load factor is typed as the text "0.75".

Usage: edit_loading_workbook.py IN.xlsx OUT.xlsx
"""
import sys

import openpyxl


def main(source, target):
    book = openpyxl.load_workbook(source)
    book["Load_Cases"]["B7"] = "Edited case"
    sheet = book["Conc.Loads_3D"]
    last = 7
    for row in range(7, sheet.max_row + 1):
        if sheet.cell(row, 1).value is not None:
            last = row
    for column in range(1, sheet.max_column + 1):
        sheet.cell(last + 1, column).value = sheet.cell(last, column).value
    sheet.cell(last + 1, 2).value = sheet.cell(last, 2).value + 1
    sheet.cell(last + 1, 3).value = 4321.5
    factors = book["Comb_Factors"]
    factors["D7"] = "0.75"
    factors["D7"].data_type = "s"
    book.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
