#!/usr/bin/env python3
"""The model workbook frame as other producers read and write it.

openpyxl reads the frame the program writes (cell values, kinds, fonts,
alignment, links, formulas and their results) and saves it again; LibreOffice
Calc's saved copies are the fixtures in libreoffice/ (made by
make_libreoffice_fixtures.sh, and made anew here when soffice is installed).
Every copy must read back, as the imports read it, to the same texts and
numbers, and pass the import's checks of its Parameters sheet.

Usage: model_workbooks.py WORKBOOK_PROBE FOLDER_OF_THIS_SCRIPT
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl

PROBE = ""
HERE = ""
VARIANTS = ("si-3d-flex", "en-2d", "en-3d-kips")
# Mode and units of the model each variant is written from.
MODELS = {"si-3d-flex": ("3", "SI"), "en-2d": ("2", "EN"), "en-3d-kips": ("3", "EN")}
LAYOUT_NOTE = ("(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis,, or 3D-Flex for 3D-Analysis "
               "with a Flexible Pile-Cap)")
LOADING_NOTE = "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis)"
MOMENT = ('=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in)","(kips-in)"),'
          'IF(Parameters!$C$4="SI","(kN-m)","Unknown"))')


def probe(*args):
    return subprocess.run([PROBE, *args], check=True, capture_output=True, text=True).stdout


def read_back(path):
    """The cells and links of a workbook as the imports read it."""
    cells, links = {}, {}
    for line in probe("dump", path).splitlines():
        fields = line.split("\t")
        if fields[0] == "cell":
            _, sheet, cell, kind, text, formula = fields
            # A formula's result is the producer's to keep or drop.
            cells[(sheet, cell)] = ("f", formula) if formula else (kind, text)
        elif fields[0] == "link":
            links[(fields[1], fields[2])] = fields[3]
    return cells, links


class ModelWorkbooks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="torvi-workbooks-")
        cls.files, cls.versions = {}, {}
        for variant in VARIANTS:
            path = os.path.join(cls.dir, variant + ".xlsx")
            cls.versions[variant] = probe("frame", variant, path).strip()
            cls.files[variant] = path

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir, ignore_errors=True)

    def book(self, variant, **options):
        return openpyxl.load_workbook(self.files[variant], **options)

    def test_parameters_state_the_model(self):
        cases = [("si-3d-flex", "3D-Flex", "SI", 0, LAYOUT_NOTE),
                 ("en-2d", "2D", "EN", 0, LOADING_NOTE),
                 ("en-3d-kips", "3D", "EN", 1, LAYOUT_NOTE)]
        for variant, mode, units, kips, note in cases:
            with self.subTest(variant):
                book = self.book(variant)
                self.assertEqual(book.active.title, "Parameters")
                p = book["Parameters"]
                self.assertEqual(self.versions[variant], "TORVI2022.12.6")
                self.assertEqual(p["C2"].value, "TORVI2022.12.6")
                self.assertEqual(p["C3"].value, mode)
                self.assertEqual(p["C4"].value, units)
                self.assertEqual((p["C5"].value, p["C5"].data_type), (kips, "n"))
                self.assertEqual(p["D3"].value, note)
                labels = ["Version  ", "Analysis Mode ", "Units  ", "Use KIPS  "]
                for row, label in enumerate(labels, start=2):
                    self.assertEqual(p.cell(row, 2).value, label)
                    self.assertTrue(p.cell(row, 2).font.b)
                for row in range(2, 11):
                    for column in (2, 3):
                        self.assertEqual(p.cell(row, column).alignment.vertical, "center")
                    self.assertTrue(p.cell(row, 2).font.b)

    def test_captions_are_formulas_with_their_results(self):
        self.assertEqual(self.book("si-3d-flex")["X"]["G6"].value, MOMENT)
        results = [("si-3d-flex", "G6", "(kN-m)"), ("en-3d-kips", "G6", "(kips-in)"),
                   ("en-2d", "G6", "(lb-in)"), ("en-2d", "N6", "(lb/in^2)"),
                   ("en-3d-kips", "N6", "(kips/in^2)"), ("si-3d-flex", "B6", "(m)")]
        for variant, cell, result in results:
            with self.subTest(variant + " " + cell):
                self.assertEqual(self.book(variant, data_only=True)["X"][cell].value, result)

    def test_the_summary_lists_the_sheets_newest_first_with_links(self):
        book = self.book("si-3d-flex")
        self.assertEqual(book.sheetnames, ["Parameters", "Z", "Y", "X"])
        p = book["Parameters"]
        for row, name in zip(range(16, 19), ["Z", "Y", "X"]):
            self.assertEqual(p.cell(row, 2).value, name)
            self.assertEqual(p.cell(row, 3).value, " Yes " if name == "X" else " None ")
            self.assertEqual(p.cell(row, 4).hyperlink.location, name + "!A1")
            self.assertEqual(book[name]["A1"].hyperlink.location, "Parameters!A1")
        self.assertIsNone(p["B19"].value)
        self.assertEqual([p["B12"].value, p["B14"].value, p["C14"].value, p["D14"].value],
                         ["Summary  ", "Page  ", "Data  ", "Link  "])
        # Column B holds "Conc.Springs_Nodes" in bold.
        self.assertGreaterEqual(p.column_dimensions["B"].width, len("Conc.Springs_Nodes") * 1.1)
        self.assertEqual(self.book("en-2d").sheetnames, ["Parameters", "Z", "Y", "X", "Comments"])

    def test_texts_stay_texts_and_reals_have_eight_digits(self):
        x = self.book("si-3d-flex")["X"]
        for row, text in zip(range(7, 11), ["=SUM(A1:A3)", "1E3", "007", "ALL"]):
            self.assertEqual((x.cell(row, 2).value, x.cell(row, 2).data_type), (text, "s"))
            self.assertEqual((x.cell(row, 1).value, x.cell(row, 1).data_type), (row - 6, "n"))
        self.assertEqual(x["C7"].value, 0.12345679)
        self.assertEqual(x["C9"].value, 0.37037037)

    def check_copy(self, variant, copy):
        self.assertEqual(read_back(copy), read_back(self.files[variant]))
        mode, units = MODELS[variant]
        self.assertEqual(probe("check", copy, mode, units).strip(), "passed")

    def test_saved_again_by_openpyxl_reads_back_the_same(self):
        for variant in VARIANTS:
            with self.subTest(variant):
                copy = os.path.join(self.dir, variant + "-openpyxl.xlsx")
                self.book(variant).save(copy)
                self.check_copy(variant, copy)

    def test_saved_by_libreoffice_reads_back_the_same(self):
        for variant in VARIANTS:
            with self.subTest(variant):
                self.check_copy(variant, os.path.join(HERE, "libreoffice", variant + ".xlsx"))

    def test_saved_by_libreoffice_now_reads_back_the_same(self):
        soffice = shutil.which("soffice")
        if not soffice:
            self.skipTest("soffice is not installed: the fixtures stand for it")
        out = os.path.join(self.dir, "libreoffice")
        profile = "file://" + os.path.join(self.dir, "profile")
        subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless", "--convert-to",
                        "xlsx", "--outdir", out, *self.files.values()],
                       check=True, capture_output=True, timeout=300)
        for variant in VARIANTS:
            with self.subTest(variant):
                self.check_copy(variant, os.path.join(out, variant + ".xlsx"))


class GraphWorkbooks(unittest.TestCase):
    """The graph workbook as openpyxl reads it: sheets, links and charts."""

    def test_sheets_links_and_charts(self):
        folder = tempfile.mkdtemp(prefix="torvi-graphs-")
        try:
            path = os.path.join(folder, "graphs.xlsx")
            probe("graphs", path)
            book = openpyxl.load_workbook(path)
        finally:
            shutil.rmtree(folder)
        self.assertEqual(book.sheetnames, ["Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"])
        self.assertEqual(book["Legend"]["D3"].hyperlink.location, "Page_1!A1")
        page = book["Page_1"]
        self.assertEqual(page["G1"].hyperlink.location, "Legend!A1")
        self.assertEqual([page.cell(4, c).value for c in (1, 3)], ["Pile 1", "Pile 2"])
        self.assertEqual([page.cell(5, c).value for c in range(1, 5)], ["X", "Y", "X", "Y"])
        self.assertEqual(page["D12"].value, 9.0)
        self.assertIsNone(page["A10"].value)
        depth, curves = (book[name]._charts[0] for name in ("Plot_1", "Plot_2"))
        self.assertEqual(depth.tagname, "scatterChart")
        self.assertEqual(depth.scatterStyle, "lineMarker")
        self.assertEqual(depth.series[1].xVal.numRef.f, "Page_1!$C$6:$C$12")
        self.assertEqual(depth.series[1].yVal.numRef.f, "Page_1!$D$6:$D$12")
        self.assertEqual(depth.y_axis.scaling.orientation, "maxMin")
        self.assertEqual(curves.y_axis.scaling.orientation, "minMax")
        # openpyxl reads the symbol "none" as None beside a marker element.
        for chart in (depth, curves):
            for series in chart.series:
                self.assertIsNotNone(series.marker)
                self.assertIsNone(series.marker.symbol)


if __name__ == "__main__":
    PROBE, HERE = sys.argv[1], sys.argv[2]
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
