/*
 * Reads an .xlsx package into plain records of cells, column widths, links and charts. The
 * TWorkbookReader constructor loads the bytes, turns away other kinds of spreadsheet and follows
 * relationships from the package to the workbook part and on to the part of each sheet. It
 * collects only names and parts; TState::Ready parses a sheet on its first use, through one
 * TSheetReader that holds the shared strings and styles for all sheets. Const methods of the
 * reader therefore still change the state behind fState, and can raise EFileError for a damaged
 * sheet long after construction.
 */
#include "exchange/WorkbookReader.h"

#include "exchange/CellReferences.h"
#include "exchange/XmlDocument.h"
#include "exchange/ZipArchive.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace {

// What is kept of one cellXfs entry. The "s" attribute of a cell is an index into the list of
// these.
struct TStyle {
    bool Bold = false, VerticalCentre = false, HorizontalCentre = false;
};

// A link from one part to another, with the target already resolved to a name in the archive.
struct TRelationship {
    std::string Target; // the part it names
    std::string Type;   // ".../relationships/worksheet"
};

bool IsType(const TRelationship& r, std::string_view kind) {
    // Only the last segment of the type counts, whatever namespace precedes it. The slash test
    // keeps a longer word with the same ending from matching, and the size test before it keeps
    // the index from running below zero.
    return r.Type.size() > kind.size() && r.Type.ends_with(kind) &&
           r.Type[r.Type.size() - kind.size() - 1] == '/';
}

// A part's name from a relationship target: relative to the folder of the
// part that names it, or absolute from the archive's root.
std::string ResolvePart(const std::string& source, const std::string& target) {
    // For the source "xl/worksheets/sheet1.xml" the target "../drawings/drawing1.xml" becomes
    // "xl/worksheets/../drawings/drawing1.xml"; the ".." takes "worksheets" off again, which
    // leaves "xl/drawings/drawing1.xml".
    std::vector<std::string> parts;
    std::string path = target;
    if (!target.empty() && target.front() == '/') {
        path = target.substr(1);
    } else {
        const std::size_t slash = source.rfind('/');
        // A source without a folder, such as the empty name that stands for the package, adds no
        // prefix.
        path = (slash == std::string::npos ? "" : source.substr(0, slash + 1)) + target;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        // find gives npos after the last slash; cutting it to the path's size ends the last piece
        // there and puts start past the end, which stops the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // A ".." that would climb above the archive's root is ignored.
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& part : parts)
        resolved += (resolved.empty() ? "" : "/") + part;
    return resolved;
}

// The relationships file of a part: "xl/workbook.xml" has "xl/_rels/workbook.xml.rels".
std::string RelationshipsOf(const std::string& part) {
    // The empty part name gives "_rels/.rels", the relationships of the package itself, which
    // WorkbookPart asks for.
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

// Files that are spreadsheets but not of the format read: the user is told
// what the file is and how to bring it into the format.
[[noreturn]] void NotReadKind(const std::string& path, const std::string& kind) {
    throw EFileError("The file \"" + path + "\" is " + kind +
                     ", which is not read\rPlease save it as an Excel Workbook (.xlsx) and try again");
}

// The signature of the compound files of Excel 97-2003 (.xls).
bool IsCompoundFile(const std::string& bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// Gives the parts of the open archive by name, and keeps the file's path so that messages can name
// the file and not just a part of it.
class TPartReader {
public:
    TPartReader(std::string bytes, const std::string& path) : fZip(std::move(bytes), path), fPath(path) {}

    TXmlDocument Xml(const std::string& part) const {
        // Stands outside the try: the archive was given the path itself, whereas ParseXml knows
        // only the part's name and needs its message wrapped with the file's.
        const std::string bytes = fZip.Read(part);
        try {
            return ParseXml(bytes, part);
        } catch (const EFileError& e) {
            throw EFileError("The file \"" + fPath + "\" is not a readable workbook.\r" + e.Message());
        }
    }
    bool Has(const std::string& part) const { return fZip.Contains(part); }
    std::string Bytes(const std::string& part) const { return fZip.Read(part); }

    // Relationship ids of a part to the parts they name.
    std::map<std::string, TRelationship> Relationships(const std::string& part) const {
        std::map<std::string, TRelationship> targets;
        const std::string rels = RelationshipsOf(part);
        // Having no relationships file is no error here; a caller that needs a certain id finds it
        // absent from the empty map.
        if (!Has(rels))
            return targets;
        const TXmlDocument document = Xml(rels);
        for (const TXmlElement& r : document.Root().ChildrenNamed("Relationship")) {
            const auto id = r.Attribute("Id"), target = r.Attribute("Target");
            const auto mode = r.Attribute("TargetMode"), type = r.Attribute("Type");
            // External targets lie outside the archive and would resolve to part names that do not
            // exist. When an id occurs twice, the later entry stands.
            if (id && target && mode.value_or("") != "External")
                targets[std::string(*id)] = {ResolvePart(part, std::string(*target)),
                                             std::string(type.value_or(""))};
        }
        return targets;
    }

    // Does not return, so callers go straight on to use what they have just tested, as
    // ReadChartSheet does with drawings.at(id).
    [[noreturn]] void Damaged(const std::string& why) const {
        throw EFileError("The file \"" + fPath + "\" is not a readable workbook: " + why + ".");
    }

private:
    TZipArchive fZip;
    std::string fPath;
};

// The text of a string item (a shared string or an inline string): plain
// text, or runs of rich text; the phonetic guide is not the text.
std::string StringItemText(const TXmlElement& item) {
    // Runs are joined in document order with nothing between them: "Pi" and "le" give "Pile".
    std::string text;
    item.ForEachChild([&](const TXmlElement& child) {
        if (child.LocalName() == "t")
            text += child.Text();
        else if (child.LocalName() == "r")
            if (const TXmlElement t = child.Child("t"))
                text += t.Text();
    });
    return text;
}

std::vector<std::string> SharedStrings(const TPartReader& parts, const std::string& part) {
    std::vector<std::string> strings;
    // A workbook may do without this table; every string index is then out of range and leaves its
    // cell without text.
    if (part.empty() || !parts.Has(part))
        return strings;
    const TXmlDocument table = parts.Xml(part);
    table.Root().ForEachChild([&](const TXmlElement& si) {
        // Cells refer to strings by position, so each si must add exactly one entry, even one
        // without text.
        if (si.LocalName() == "si")
            strings.push_back(StringItemText(si));
    });
    return strings;
}

// Resolves each xf entry to the few properties kept, looking up its font on the way, so that a
// cell needs one index and no further search. The fonts must be read before the xf entries that
// refer to them.
std::vector<TStyle> CellStyles(const TPartReader& parts, const std::string& part) {
    std::vector<TStyle> styles;
    if (part.empty() || !parts.Has(part))
        return styles;
    const TXmlDocument document = parts.Xml(part);
    const TXmlElement styleSheet = document.Root();
    std::vector<bool> boldFonts;
    for (const TXmlElement& font : styleSheet.Child("fonts").ChildrenNamed("font")) {
        const TXmlElement b = font.Child("b");
        const auto val = b ? b.Attribute("val") : std::nullopt;
        // A "b" element without a value means bold; only "0" or "false" switches it off. Each font
        // adds an entry, bold or not, since fontId is a position in this list.
        boldFonts.push_back(b && !(val && (*val == "0" || *val == "false")));
    }
    for (const TXmlElement& xf : styleSheet.Child("cellXfs").ChildrenNamed("xf")) {
        TStyle style;
        int font = 0;
        // A fontId that is missing, unreadable or past the end of the font list leaves the style
        // not bold.
        if (const auto id = xf.Attribute("fontId"); id && TryTextToInt(*id, font))
            style.Bold = font >= 0 && font < int(boldFonts.size()) && boldFonts[std::size_t(font)];
        if (const TXmlElement align = xf.Child("alignment")) {
            style.VerticalCentre = align.Attribute("vertical").value_or("") == "center";
            style.HorizontalCentre = align.Attribute("horizontal").value_or("") == "center";
        }
        // Added even when no property was recognised, or the indexes in later cells would point to
        // the wrong style.
        styles.push_back(style);
    }
    return styles;
}

// Turns the part of one sheet into a TReadSheet. It keeps no state between sheets beyond the
// strings and styles it was given, so sheets can be read in any order.
class TSheetReader {
public:
    TSheetReader(const TPartReader& parts, std::vector<std::string> strings,
                 std::vector<TStyle> styles)
        : fParts(parts), fStrings(std::move(strings)), fStyles(std::move(styles)) {}

    void ReadWorksheet(const std::string& part, TReadSheet& sheet) const {
        const TXmlDocument document = fParts.Xml(part);
        const TXmlElement root = document.Root();
        for (const TXmlElement& col : root.Child("cols").ChildrenNamed("col")) {
            int first = 0, last = 0;
            double width = 0;
            const auto min = col.Attribute("min"), max = col.Attribute("max"), w = col.Attribute("width");
            // One col element covers a span: min 2, max 4 and width 12.5 give columns 2, 3 and 4
            // the width 12.5. The test on last also bounds the loop, and an element that fails a
            // test is passed over.
            if (min && max && w && TryTextToInt(*min, first) && TryTextToInt(*max, last) &&
                TryTextToFloat(*w, width) && first >= 1 && last <= MaxWorksheetColumns)
                for (int c = first; c <= last; ++c)
                    sheet.ColumnWidths[c] = width;
        }
        if (const TXmlElement data = root.Child("sheetData"))
            ReadRows(data, sheet);
        for (const TXmlElement& link : root.Child("hyperlinks").ChildrenNamed("hyperlink")) {
            const auto ref = link.Attribute("ref"), location = link.Attribute("location");
            // A link with only a relationship id, as a web address has, carries no location and is
            // left out. The key is the reference as written, which may name a block of cells.
            if (ref && location)
                sheet.Links[std::string(*ref)] = std::string(*location);
        }
    }

    // Takes two steps through relationships: the sheet names a drawing, and the drawing names the
    // chart. Ids are local to the part that uses them, so each step needs the relationships of its
    // own part.
    void ReadChartSheet(const std::string& part, TReadSheet& sheet) const {
        sheet.IsChart = true;
        const TXmlDocument document = fParts.Xml(part);
        const TXmlElement drawing = document.Root().Child("drawing");
        const std::string id(drawing ? drawing.Attribute("id").value_or("") : "");
        const auto drawings = fParts.Relationships(part);
        if (!drawings.count(id))
            fParts.Damaged("the chart sheet " + sheet.Name + " has no drawing");
        const std::string drawingPart = drawings.at(id).Target;
        const auto charts = fParts.Relationships(drawingPart);
        std::string chartPart;
        fParts.Xml(drawingPart).Root().ForEach("chart", [&](const TXmlElement& c) {
            // If the drawing has several charts with known ids, the last one visited is kept.
            if (const auto rid = c.Attribute("id"); rid && charts.count(std::string(*rid)))
                chartPart = charts.at(std::string(*rid)).Target;
        });
        if (chartPart.empty())
            fParts.Damaged("the chart sheet " + sheet.Name + " has no chart");
        ReadChart(fParts.Xml(chartPart).Root(), sheet.Chart);
    }

private:
    // Rows and cells without their place ("r") take the next one: the row
    // after the previous row, the column after the previous cell.
    void ReadRows(const TXmlElement& data, TReadSheet& sheet) const {
        int row = 0;
        for (TXmlElement r = data.FirstChild(); r; r = r.NextSibling()) {
            if (r.LocalName() != "row")
                continue;
            int number = 0;
            const auto place = r.Attribute("r");
            // Rows marked 5, unmarked and 9 become 5, 6 and 9. A mark that does not parse or is
            // below 1 counts as missing.
            row = place && TryTextToInt(*place, number) && number >= 1 ? number : row + 1;
            // Starts at 0 so that a first cell without its place lands in column 1.
            int column = 0;
            for (TXmlElement c = r.FirstChild(); c; c = c.NextSibling())
                if (c.LocalName() == "c")
                    ReadCell(c, row, column, sheet);
        }
    }

    // The cell c of the row, after the cell of that column.
    void ReadCell(const TXmlElement& c, int row, int& column, TReadSheet& sheet) const {
        // A cell without a "t" attribute holds a number, hence "n" as the start value.
        std::string_view type = "n", ref, style;
        for (TXmlAttribute a = c.FirstAttribute(); a; a = a.Next()) {
            const std::string_view name = a.LocalName();
            if (name == "t")
                type = a.Value();
            else if (name == "r")
                ref = a.Value();
            else if (name == "s")
                style = a.Value();
        }
        // The column is the caller's variable and the row a copy: after "D7" a cell without a
        // reference takes column 5, while a row number inside a reference affects that cell alone.
        if (ref.empty() || !ParseCellName(ref, row, column))
            ++column;
        // Cells beyond the worksheet limits are dropped without an error; the column has already
        // moved on by then, so the count for the following cells stays right.
        if (row > MaxWorksheetRows || column > MaxWorksheetColumns)
            return;
        // A default element tests as false, so a child that is absent needs no flag of its own.
        TXmlElement v, f, is;
        for (TXmlElement child = c.FirstChild(); child; child = child.NextSibling()) {
            const std::string_view name = child.LocalName();
            if (name == "v")
                v = child;
            else if (name == "f")
                f = child;
            else if (name == "is")
                is = child;
        }
        TReadCell cell;
        // The type tells where the value sits: an inline string in "is", a shared string as an
        // index in "v", the listed text types as written in "v", and whatever else as a number in
        // "v".
        if (type == "inlineStr") {
            if (is)
                cell.Text = StringItemText(is);
        } else if (type == "s") {
            int index = -1;
            // With three shared strings the indexes 0 to 2 are accepted; 3, or one that does not
            // parse, leaves the cell without text.
            if (v && TryTextToInt(v.Text(), index) && index >= 0 && index < int(fStrings.size()))
                cell.Text = fStrings[std::size_t(index)];
        } else if (type == "str" || type == "e" || type == "b" || type == "d") {
            // Logical values and dates of these types stay the text the file holds, so a true
            // value reads as "1". An error value keeps its text too and is told apart by IsError.
            cell.Text = v ? v.Text() : "";
            cell.IsError = type == "e";
        } else if (v) {
            // A value that does not parse leaves IsNumber false and stops nothing.
            cell.IsNumber = TryTextToFloat(v.Text(), cell.Number);
        }
        // The file stores a formula without its equals sign: "A1+1" becomes "=A1+1". An "f"
        // without text, as cells sharing the formula of another cell may have, sets no formula;
        // the cell keeps its value.
        if (f)
            if (std::string formula = f.Text(); !formula.empty())
                cell.Formula = "=" + formula;
        int index = 0;
        // A cell without a style, or with an index past the list, keeps the format a new TReadCell
        // has.
        if (!style.empty() && TryTextToInt(style, index) && index >= 0 && index < int(fStyles.size())) {
            const TStyle& st = fStyles[std::size_t(index)];
            cell.Bold = st.Bold;
            cell.VerticalCentre = st.VerticalCentre;
            cell.HorizontalCentre = st.HorizontalCentre;
        }
        // Cells come in order: each is placed after the last one.
        sheet.Cells.insert_or_assign(sheet.Cells.end(), std::pair{row, column}, std::move(cell));
    }

    // Gives the reference from which a series takes its numbers, such as "Page_1!$A$6:$A$20",
    // without an equals sign being added. The text is empty when the element is absent or holds
    // literal numbers instead of a reference.
    static std::string Formula(const TXmlElement& e) {
        const TXmlElement f = e ? e.Path({"numRef", "f"}) : TXmlElement();
        return f ? f.Text() : "";
    }
    static std::string TitleText(const TXmlElement& owner) {
        // A title without "tx", as an automatic title has, gives an empty text.
        const TXmlElement tx = owner ? owner.Path({"title", "tx"}) : TXmlElement();
        if (!tx)
            return "";
        std::string text;
        // A title may be split into several runs, so all pieces are joined.
        tx.ForEach("t", [&](const TXmlElement& t) { text += t.Text(); });
        return text;
    }

    static void ReadChart(const TXmlElement& space, TReadChart& chart) {
        const TXmlElement c = space.Child("chart");
        const TXmlElement plot = c ? c.Child("plotArea") : TXmlElement();
        // Without a plot area the chart record stays as it was passed in, and no error is raised.
        if (!plot)
            return;
        chart.Title = TitleText(c);
        bool found = false;
        plot.ForEachChild([&](const TXmlElement& kind) {
            // Takes the first child whose name ends in "Chart", such as "scatterChart"; the size
            // test asks for something before that word. Further kinds of a combined chart are
            // skipped together with their series.
            if (found || kind.LocalName().size() < 6 || !kind.LocalName().ends_with("Chart"))
                return;
            found = true;
            chart.Kind = std::string(kind.LocalName());
            if (const TXmlElement style = kind.Child("scatterStyle"))
                chart.Style = std::string(style.Attribute("val").value_or(""));
            for (const TXmlElement& ser : kind.ChildrenNamed("ser"))
                chart.Series.push_back(Series(ser));
        });
        // The axes are siblings of the chart kind, not its children, hence a second pass. When two
        // axes run in the same direction, the title and gridlines of the later one stand.
        plot.ForEachChild([&](const TXmlElement& axis) {
            if (axis.LocalName() != "valAx" && axis.LocalName() != "catAx")
                return;
            const TXmlElement pos = axis.Child("axPos");
            const std::string_view where = pos ? pos.Attribute("val").value_or("") : "";
            // A scatter chart has two "valAx" elements, so the element name cannot tell X from Y
            // and the side must: bottom or top is X, while left, right or no position at all is Y.
            const bool bottom = where == "b" || where == "t";
            (bottom ? chart.XTitle : chart.YTitle) = TitleText(axis);
            (bottom ? chart.XGridlines : chart.YGridlines) = bool(axis.Child("majorGridlines"));
            if (!bottom)
                if (const TXmlElement orientation = axis.Path({"scaling", "orientation"}))
                    chart.YReversed = orientation.Attribute("val").value_or("") == "maxMin";
        });
    }

    static TReadSeries Series(const TXmlElement& ser) {
        TReadSeries series;
        // The name is either a literal in "v" or the cached text of the cells referred to; the
        // pieces are joined when the reference spans several cells.
        if (const TXmlElement tx = ser.Child("tx")) {
            if (const TXmlElement v = tx.Child("v"))
                series.Name = v.Text();
            else if (const TXmlElement ref = tx.Child("strRef"))
                ref.ForEach("v", [&](const TXmlElement& v) { series.Name += v.Text(); });
        }
        // Scatter series carry "xVal" and "yVal". Kinds such as bar charts use "cat" and "val", so
        // both references stay empty for them.
        series.XValues = Formula(ser.Child("xVal"));
        series.Values = Formula(ser.Child("yVal"));
        // A series without a marker symbol keeps the default of TReadSeries; with one, any symbol
        // but "none" counts as markers.
        if (const TXmlElement symbol = ser.Path({"marker", "symbol"}))
            if (const auto val = symbol.Attribute("val"))
                series.Markers = *val != "none";
        return series;
    }

    // A reference, so the TPartReader must outlive this object. In TState both are members, with
    // Parts declared before Reader and therefore destroyed after it.
    const TPartReader& fParts;
    std::vector<std::string> fStrings;
    std::vector<TStyle> fStyles;
};

// The workbook part that the package names as its main document.
std::string WorkbookPart(const TPartReader& parts) {
    // The empty name asks for the relationships of the package itself. If none of them is of the
    // document type, the customary part name is tried, and the constructor checks that it exists.
    for (const auto& [id, r] : parts.Relationships(""))
        if (IsType(r, "officeDocument"))
            return r.Target;
    return "xl/workbook.xml";
}

} // namespace

// All that the reader holds, kept behind one pointer so that const methods can fill in sheets on
// demand. Moving a TWorkbookReader moves only that pointer, so the reference from Reader to Parts
// and references to sheets already handed out stay valid.
struct TWorkbookReader::TState {
    struct TSheetPart {
        std::string Part;
        bool Chart = false;
        bool Read = false;
    };

    TState(std::string bytes, const std::string& path) : Path(path), Parts(std::move(bytes), path) {}

    // The sheet's cells, read on first use.
    const TReadSheet& Ready(std::size_t i) {
        if (!SheetParts[i].Read) {
            // Made at the first sheet read and not with TState, because the constructor of
            // TWorkbookReader sets StringsPart and StylesPart later. Listing the sheet names thus
            // never parses those two parts.
            if (!Reader)
                Reader = std::make_unique<TSheetReader>(Parts, SharedStrings(Parts, StringsPart),
                                                        CellStyles(Parts, StylesPart));
            if (SheetParts[i].Chart)
                Reader->ReadChartSheet(SheetParts[i].Part, Sheets[i]);
            else
                Reader->ReadWorksheet(SheetParts[i].Part, Sheets[i]);
            // Set last, so that a sheet whose reading raised an error is still marked unread and
            // the next use raises or reads again.
            SheetParts[i].Read = true;
        }
        return Sheets[i];
    }

    std::string Path;
    TPartReader Parts;
    std::string StringsPart, StylesPart;
    // Runs parallel to Sheets: entry i of both describes the same sheet, so the two must grow
    // together.
    std::vector<TSheetPart> SheetParts;
    std::vector<TReadSheet> Sheets;
    std::unique_ptr<TSheetReader> Reader;
};

const TReadCell* TReadSheet::Cell(int row, int column) const {
    const auto found = Cells.find({row, column});
    return found == Cells.end() ? nullptr : &found->second;
}

std::string TReadSheet::Text(int row, int column) const {
    const TReadCell* cell = Cell(row, column);
    // Numbers are not turned into text: a number cell gives an empty string, just as a cell that
    // does not exist.
    return cell ? cell->Text : "";
}

TWorkbookReader::TWorkbookReader(const std::string& path) {
    std::string bytes = ReadFileBytes(path);
    // Must come before TState is made, which opens the bytes as a ZIP archive; a compound file is
    // none, and the user would not learn what the file is.
    if (IsCompoundFile(bytes))
        NotReadKind(path, "an Excel 97-2003 workbook (.xls)");
    fState = std::make_unique<TState>(std::move(bytes), path);
    const TPartReader& parts = fState->Parts;
    // OpenDocument files are ZIP archives as well, so the content of this part is what tells them
    // apart.
    if (parts.Has("mimetype") &&
        parts.Bytes("mimetype").starts_with("application/vnd.oasis.opendocument"))
        NotReadKind(path, "an OpenDocument spreadsheet (.ods)");
    const std::string workbookPart = WorkbookPart(parts);
    // Comes before the test for a missing workbook part, so that a binary workbook is named for
    // what it is and not reported as damaged.
    if (workbookPart.ends_with(".bin") || parts.Has("xl/workbook.bin"))
        NotReadKind(path, "an Excel binary workbook (.xlsb)");
    if (!parts.Has(workbookPart))
        parts.Damaged("it holds no workbook part");
    const auto targets = parts.Relationships(workbookPart);
    for (const auto& [id, r] : targets) {
        // Either the type or the file name is enough to recognise a part. Both parts are optional:
        // a name left empty makes SharedStrings or CellStyles return an empty list.
        if (IsType(r, "sharedStrings") || r.Target.ends_with("sharedStrings.xml"))
            fState->StringsPart = r.Target;
        else if (IsType(r, "styles") || r.Target.ends_with("styles.xml"))
            fState->StylesPart = r.Target;
    }
    const TXmlDocument workbook = parts.Xml(workbookPart);
    const TXmlElement sheets = workbook.Root().Child("sheets");
    if (!sheets)
        parts.Damaged("its workbook part lists no sheets");
    for (const TXmlElement& s : sheets.ChildrenNamed("sheet")) {
        const auto name = s.Attribute("name");
        const std::string id(s.Attribute("id").value_or(""));
        // One sheet that leads to no part makes the whole workbook unreadable, already at
        // construction.
        if (!name || !targets.count(id))
            parts.Damaged("a sheet without its part");
        const TRelationship& r = targets.at(id);
        TReadSheet sheet;
        sheet.Name = std::string(*name);
        const std::string_view state = s.Attribute("state").value_or("");
        // A "veryHidden" sheet cannot be brought back from the spreadsheet's own menu, but here
        // both states count alike.
        sheet.Hidden = state == "hidden" || state == "veryHidden";
        // Whatever is not recognised as a chart sheet is read as a worksheet.
        const bool chart = IsType(r, "chartsheet") || r.Target.find("chartsheets/") != std::string::npos;
        fState->SheetParts.push_back({r.Target, chart, false});
        fState->Sheets.push_back(std::move(sheet));
    }
}

// Defaulted here and not in the class, because the unique_ptr can delete a TState only where that
// type is complete.
TWorkbookReader::~TWorkbookReader() = default;
// The reader moved from is left without state; apart from destroying it or assigning to it, its
// methods must not be called.
TWorkbookReader::TWorkbookReader(TWorkbookReader&&) noexcept = default;
TWorkbookReader& TWorkbookReader::operator=(TWorkbookReader&&) noexcept = default;

const std::string& TWorkbookReader::Path() const {
    return fState->Path;
}

std::vector<std::string> TWorkbookReader::SheetNames() const {
    std::vector<std::string> names;
    for (const TReadSheet& sheet : fState->Sheets)
        names.push_back(sheet.Name);
    return names;
}

const std::vector<TReadSheet>& TWorkbookReader::Sheets() const {
    // Parses every sheet not read yet, so a single damaged sheet raises its error here even if the
    // caller wants another one.
    for (std::size_t i = 0; i < fState->Sheets.size(); ++i)
        fState->Ready(i);
    return fState->Sheets;
}

const TReadSheet& TWorkbookReader::SheetAt(int position) const {
    // Positions count from 1 in the workbook's order, with hidden sheets and chart sheets
    // included.
    if (position < 1 || position > int(fState->Sheets.size()))
        throw EFileError("The workbook \"" + fState->Path + "\" has no sheet " +
                         std::to_string(position) + ".");
    return fState->Ready(std::size_t(position - 1));
}

// Compares names exactly, case included, and parses only the sheet found. A null result means just
// that no sheet has the name; a damaged sheet raises EFileError instead.
const TReadSheet* TWorkbookReader::FindSheet(const std::string& name) const {
    for (std::size_t i = 0; i < fState->Sheets.size(); ++i)
        if (fState->Sheets[i].Name == name)
            return &fState->Ready(i);
    return nullptr;
}

const TReadSheet& TWorkbookReader::Sheet(const std::string& name) const {
    if (const TReadSheet* sheet = FindSheet(name))
        return *sheet;
    throw EFileError("The workbook \"" + fState->Path + "\" has no sheet \"" + name + "\".");
}
