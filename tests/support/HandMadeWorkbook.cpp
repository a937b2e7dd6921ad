/*
 * Writes the XML parts of an .xlsx package as strings and packs them with StoredZip. One pass over
 * the sheets adds a part for each and gathers the workbook's sheet list and its relationships,
 * which are written out after the loop. The relationship id is what ties a list entry to its part.
 * Names, rows and cell texts go in unescaped, so callers must pass them as valid XML.
 */
#include "support/HandMadeWorkbook.h"

#include "support/StoredZip.h"

namespace {

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelationships = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const kOfficeRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The type is the last piece of the relationship's URI. A target that starts with a slash is
// resolved from the package root, not from the folder of the part that owns the relationship.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target) {
    return "<Relationship Id=\"" + id + "\" Type=\"" + kOfficeRelationships + "/" + type +
           "\" Target=\"" + target + "\"/>";
}

} // namespace

std::string HandMadeWorkbook(const std::vector<THandMadeSheet>& sheets,
                             const std::string& sharedStrings) {
    std::vector<std::pair<std::string, std::string>> parts;
    parts.emplace_back("[Content_Types].xml",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    // Ids count only within their own .rels part, so this rId1 does not clash with the first
    // sheet's.
    parts.emplace_back("_rels/.rels", std::string("<Relationships xmlns=\"") + kRelationships + "\">" +
                                          Relationship("rId1", "officeDocument", "/xl/workbook.xml") +
                                          "</Relationships>");
    std::string list, rels;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const THandMadeSheet& s = sheets[i];
        const std::string id = "rId" + std::to_string(i + 1);
        const std::string n = std::to_string(i + 1);
        // Without a state attribute a sheet is visible, so an empty State leaves it out.
        list += "<sheet name=\"" + s.Name + "\" sheetId=\"" + n + "\"" +
                (s.State.empty() ? "" : " state=\"" + s.State + "\"") + " r:id=\"" + id + "\"/>";
        // Chart sheets and worksheets share one numbering: with a chart second of three, the parts
        // are worksheets/sheet1, chartsheets/sheet2 and worksheets/sheet3.
        if (s.Chart) {
            rels += Relationship(id, "chartsheet", "/xl/chartsheets/sheet" + n + ".xml");
            parts.emplace_back("xl/chartsheets/sheet" + n + ".xml",
                               std::string("<chartsheet xmlns=\"") + kMain + "\" xmlns:r=\"" +
                                   kOfficeRelationships + "\"><drawing r:id=\"rId1\"/></chartsheet>");
        } else {
            rels += Relationship(id, "worksheet", "/xl/worksheets/sheet" + n + ".xml");
            parts.emplace_back("xl/worksheets/sheet" + n + ".xml",
                               std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>" + s.Rows +
                                   "</sheetData></worksheet>");
        }
    }
    // The sheets' ids end in digits, so rIdS cannot meet one of them.
    rels += Relationship("rIdS", "sharedStrings", "/xl/sharedStrings.xml");
    parts.emplace_back("xl/workbook.xml", std::string("<workbook xmlns=\"") + kMain + "\" xmlns:r=\"" +
                                              kOfficeRelationships + "\"><sheets>" + list +
                                              "</sheets></workbook>");
    parts.emplace_back("xl/_rels/workbook.xml.rels",
                       std::string("<Relationships xmlns=\"") + kRelationships + "\">" + rels +
                           "</Relationships>");
    parts.emplace_back("xl/sharedStrings.xml",
                       std::string("<sst xmlns=\"") + kMain + "\">" + sharedStrings + "</sst>");
    return StoredZip(parts);
}

// The text stands in the cell itself and needs no entry in the shared strings.
std::string InlineStringCell(const std::string& ref, const std::string& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A cell with no type attribute is a number; its digits stay as written, so "0.10" keeps its last
// zero.
std::string NumberCell(const std::string& ref, const std::string& number) {
    return "<c r=\"" + ref + "\"><v>" + number + "</v></c>";
}
