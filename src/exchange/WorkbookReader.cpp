#include "exchange/WorkbookReader.h"

#include "exchange/CellReferences.h"
#include "exchange/XmlDocument.h"
#include "exchange/ZipArchive.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

struct TStyle {
    bool Bold = false, VerticalCentre = false;
};

// A part's name from a relationship target: relative to the folder of the
// part that names it, or absolute from the archive's root.
std::string ResolvePart(const std::string& source, const std::string& target) {
    std::vector<std::string> parts;
    std::string path = target;
    if (!target.empty() && target.front() == '/') {
        path = target.substr(1);
    } else {
        const std::size_t slash = source.rfind('/');
        path = (slash == std::string::npos ? "" : source.substr(0, slash + 1)) + target;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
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
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

class TPartReader {
public:
    explicit TPartReader(const std::string& path) : fZip(TZipArchive::FromFile(path)), fPath(path) {}

    TXmlElement Xml(const std::string& part) const { return ParseXml(fZip.Read(part), part); }
    bool Has(const std::string& part) const { return fZip.Contains(part); }

    // Relationship ids of a part to the parts they name.
    std::map<std::string, std::string> Relationships(const std::string& part) const {
        std::map<std::string, std::string> targets;
        const std::string rels = RelationshipsOf(part);
        if (!Has(rels))
            return targets;
        const TXmlElement root = Xml(rels);
        for (const TXmlElement* r : root.ChildrenNamed("Relationship")) {
            const std::string* id = r->Attribute("Id");
            const std::string* target = r->Attribute("Target");
            const std::string* mode = r->Attribute("TargetMode");
            if (id && target && !(mode && *mode == "External"))
                targets[*id] = ResolvePart(part, *target);
        }
        return targets;
    }

    [[noreturn]] void Damaged(const std::string& why) const {
        throw EFileError("The file \"" + fPath + "\" is not a readable workbook: " + why + ".");
    }

private:
    TZipArchive fZip;
    std::string fPath;
};

std::vector<std::string> SharedStrings(const TPartReader& parts, const std::string& part) {
    std::vector<std::string> strings;
    if (part.empty() || !parts.Has(part))
        return strings;
    const TXmlElement table = parts.Xml(part);
    for (const TXmlElement* si : table.ChildrenNamed("si")) {
        // Plain text, or runs of rich text; the phonetic guide is not the text.
        std::string text;
        if (const TXmlElement* t = si->Child("t"))
            text = t->Text;
        for (const TXmlElement* run : si->ChildrenNamed("r"))
            if (const TXmlElement* t = run->Child("t"))
                text += t->Text;
        strings.push_back(std::move(text));
    }
    return strings;
}

std::vector<TStyle> CellStyles(const TPartReader& parts, const std::string& part) {
    std::vector<TStyle> styles;
    if (part.empty() || !parts.Has(part))
        return styles;
    const TXmlElement styleSheet = parts.Xml(part);
    std::vector<bool> boldFonts;
    if (const TXmlElement* fonts = styleSheet.Child("fonts"))
        for (const TXmlElement* font : fonts->ChildrenNamed("font")) {
            const TXmlElement* b = font->Child("b");
            const std::string* val = b ? b->Attribute("val") : nullptr;
            boldFonts.push_back(b && !(val && (*val == "0" || *val == "false")));
        }
    if (const TXmlElement* xfs = styleSheet.Child("cellXfs"))
        for (const TXmlElement* xf : xfs->ChildrenNamed("xf")) {
            TStyle style;
            int font = 0;
            if (const std::string* id = xf->Attribute("fontId"); id && TryTextToInt(*id, font))
                style.Bold = font >= 0 && font < int(boldFonts.size()) && boldFonts[std::size_t(font)];
            if (const TXmlElement* align = xf->Child("alignment"))
                if (const std::string* v = align->Attribute("vertical"))
                    style.VerticalCentre = *v == "center";
            styles.push_back(style);
        }
    return styles;
}

class TSheetReader {
public:
    TSheetReader(const TPartReader& parts, std::vector<std::string> strings,
                 std::vector<TStyle> styles)
        : fParts(parts), fStrings(std::move(strings)), fStyles(std::move(styles)) {}

    void ReadWorksheet(const std::string& part, TReadSheet& sheet) const {
        const TXmlElement root = fParts.Xml(part);
        if (const TXmlElement* cols = root.Child("cols"))
            for (const TXmlElement* col : cols->ChildrenNamed("col")) {
                int first = 0, last = 0;
                double width = 0;
                const std::string *min = col->Attribute("min"), *max = col->Attribute("max"),
                                  *w = col->Attribute("width");
                if (min && max && w && TryTextToInt(*min, first) && TryTextToInt(*max, last) &&
                    TryTextToFloat(*w, width) && first >= 1 && last <= MaxWorksheetColumns)
                    for (int c = first; c <= last; ++c)
                        sheet.ColumnWidths[c] = width;
            }
        if (const TXmlElement* data = root.Child("sheetData"))
            for (const TXmlElement* row : data->ChildrenNamed("row"))
                for (const TXmlElement* c : row->ChildrenNamed("c"))
                    ReadCell(*c, sheet);
        if (const TXmlElement* links = root.Child("hyperlinks"))
            for (const TXmlElement* link : links->ChildrenNamed("hyperlink")) {
                const std::string *ref = link->Attribute("ref"), *location = link->Attribute("location");
                if (ref && location)
                    sheet.Links[*ref] = *location;
            }
    }

    void ReadChartSheet(const std::string& part, TReadSheet& sheet) const {
        sheet.IsChart = true;
        const TXmlElement* drawing = nullptr;
        const TXmlElement root = fParts.Xml(part);
        drawing = root.Child("drawing");
        const std::string* id = drawing ? drawing->Attribute("id") : nullptr;
        const auto drawings = fParts.Relationships(part);
        if (!id || !drawings.count(*id))
            fParts.Damaged("the chart sheet " + sheet.Name + " has no drawing");
        const std::string drawingPart = drawings.at(*id);
        const auto charts = fParts.Relationships(drawingPart);
        std::string chartPart;
        fParts.Xml(drawingPart).ForEach("chart", [&](const TXmlElement& c) {
            if (const std::string* rid = c.Attribute("id"); rid && charts.count(*rid))
                chartPart = charts.at(*rid);
        });
        if (chartPart.empty())
            fParts.Damaged("the chart sheet " + sheet.Name + " has no chart");
        ReadChart(fParts.Xml(chartPart), sheet.Chart);
    }

private:
    void ReadCell(const TXmlElement& c, TReadSheet& sheet) const {
        int row = 0, column = 0;
        const std::string* ref = c.Attribute("r");
        if (!ref || !ParseCellName(*ref, row, column))
            return;
        const std::string* type = c.Attribute("t");
        const TXmlElement* v = c.Child("v");
        TReadCell cell;
        if (type && *type == "inlineStr") {
            if (const TXmlElement* is = c.Child("is"))
                is->ForEach("t", [&](const TXmlElement& t) { cell.Text += t.Text; });
        } else if (type && *type == "s") {
            int index = -1;
            if (v && TryTextToInt(v->Text, index) && index >= 0 && index < int(fStrings.size()))
                cell.Text = fStrings[std::size_t(index)];
        } else if (type && (*type == "str" || *type == "e" || *type == "b")) {
            cell.Text = v ? v->Text : "";
        } else if (v) {
            cell.IsNumber = TryTextToFloat(v->Text, cell.Number);
        }
        int style = 0;
        if (const std::string* s = c.Attribute("s"); s && TryTextToInt(*s, style) && style >= 0 &&
                                                    style < int(fStyles.size())) {
            cell.Bold = fStyles[std::size_t(style)].Bold;
            cell.VerticalCentre = fStyles[std::size_t(style)].VerticalCentre;
        }
        sheet.Cells[{row, column}] = cell;
    }

    static std::string Formula(const TXmlElement* e) {
        const TXmlElement* f = e ? e->Path({"numRef", "f"}) : nullptr;
        return f ? f->Text : "";
    }
    static std::string TitleText(const TXmlElement* owner) {
        const TXmlElement* title = owner ? owner->Child("title") : nullptr;
        const TXmlElement* tx = title ? title->Child("tx") : nullptr;
        if (!tx)
            return "";
        std::string text;
        tx->ForEach("t", [&](const TXmlElement& t) { text += t.Text; });
        return text;
    }

    static void ReadChart(const TXmlElement& space, TReadChart& chart) {
        const TXmlElement* c = space.Child("chart");
        const TXmlElement* plot = c ? c->Child("plotArea") : nullptr;
        if (!plot)
            return;
        chart.Title = TitleText(c);
        for (const TXmlElement& kind : plot->Children) {
            if (kind.LocalName().size() < 6 || !kind.LocalName().ends_with("Chart"))
                continue;
            chart.Kind = std::string(kind.LocalName());
            if (const TXmlElement* style = kind.Child("scatterStyle"))
                if (const std::string* val = style->Attribute("val"))
                    chart.Style = *val;
            for (const TXmlElement* ser : kind.ChildrenNamed("ser"))
                chart.Series.push_back(Series(*ser));
            break;
        }
        for (const TXmlElement& axis : plot->Children) {
            if (axis.LocalName() != "valAx" && axis.LocalName() != "catAx")
                continue;
            const TXmlElement* pos = axis.Child("axPos");
            const std::string* where = pos ? pos->Attribute("val") : nullptr;
            const bool bottom = where && (*where == "b" || *where == "t");
            (bottom ? chart.XTitle : chart.YTitle) = TitleText(&axis);
            (bottom ? chart.XGridlines : chart.YGridlines) = axis.Child("majorGridlines") != nullptr;
        }
    }

    static TReadSeries Series(const TXmlElement& ser) {
        TReadSeries series;
        if (const TXmlElement* tx = ser.Child("tx")) {
            if (const TXmlElement* v = tx->Child("v"))
                series.Name = v->Text;
            else if (const TXmlElement* ref = tx->Child("strRef"))
                ref->ForEach("v", [&](const TXmlElement& v) { series.Name += v.Text; });
        }
        series.XValues = Formula(ser.Child("xVal"));
        series.Values = Formula(ser.Child("yVal"));
        if (const TXmlElement* symbol = ser.Path({"marker", "symbol"}))
            if (const std::string* val = symbol->Attribute("val"))
                series.Markers = *val != "none";
        return series;
    }

    const TPartReader& fParts;
    std::vector<std::string> fStrings;
    std::vector<TStyle> fStyles;
};

} // namespace

const TReadCell* TReadSheet::Cell(int row, int column) const {
    const auto found = Cells.find({row, column});
    return found == Cells.end() ? nullptr : &found->second;
}

std::string TReadSheet::Text(int row, int column) const {
    const TReadCell* cell = Cell(row, column);
    return cell ? cell->Text : "";
}

TWorkbookReader::TWorkbookReader(const std::string& path) : fPath(path) {
    const TPartReader parts(path);
    const std::string workbookPart = "xl/workbook.xml";
    if (!parts.Has(workbookPart))
        parts.Damaged("it holds no workbook part");
    const auto targets = parts.Relationships(workbookPart);
    std::string stringsPart, stylesPart;
    for (const auto& [id, target] : targets) {
        if (target.ends_with("sharedStrings.xml"))
            stringsPart = target;
        else if (target.ends_with("styles.xml"))
            stylesPart = target;
    }
    const TSheetReader reader(parts, SharedStrings(parts, stringsPart), CellStyles(parts, stylesPart));
    const TXmlElement workbook = parts.Xml(workbookPart);
    const TXmlElement* sheets = workbook.Child("sheets");
    if (!sheets)
        parts.Damaged("its workbook part lists no sheets");
    for (const TXmlElement* s : sheets->ChildrenNamed("sheet")) {
        const std::string* name = s->Attribute("name");
        const std::string* id = s->Attribute("id");
        if (!name || !id || !targets.count(*id))
            parts.Damaged("a sheet without its part");
        TReadSheet sheet;
        sheet.Name = *name;
        const std::string& part = targets.at(*id);
        if (part.find("chartsheets/") != std::string::npos)
            reader.ReadChartSheet(part, sheet);
        else
            reader.ReadWorksheet(part, sheet);
        fSheets.push_back(std::move(sheet));
    }
}

const TReadSheet& TWorkbookReader::Sheet(const std::string& name) const {
    for (const TReadSheet& sheet : fSheets)
        if (sheet.Name == name)
            return sheet;
    throw EFileError("The workbook \"" + fPath + "\" has no sheet \"" + name + "\".");
}
