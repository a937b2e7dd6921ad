#!/usr/bin/env python3
"""Edits a layout workbook as a user's openpyxl script would, and saves it.

On the "3D_Layout" sheet: a pile appended after the last (a copy of it with
the next running number and X 99.5), X of pile 1 typed as the number 2.5 and
Y of pile 2 typed as the text "12.5".

Usage: edit_layout_workbook.py IN.xlsx OUT.xlsx
"""
import sys

import openpyxl


def main(source, target):
    book = openpyxl.load_workbook(source)
    sheet = book["3D_Layout"]
    last = 6
    while sheet.cell(last + 1, 1).value is not None:
        last += 1
    for column in range(1, sheet.max_column + 1):
        sheet.cell(last + 1, column).value = sheet.cell(last, column).value
    sheet.cell(last + 1, 1).value = last - 5
    sheet.cell(last + 1, 2).value = 99.5
    sheet["B7"] = 2.5
    sheet["C8"] = "12.5"
    sheet["C8"].data_type = "s"
    book.save(target)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
