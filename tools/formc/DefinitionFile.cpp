/*
 * Turns the text of a form definition into a TFormDefinition, stopping at the first error with an
 * EDefinitionError that carries file name and line. Lines are cut into words and quoted texts,
 * then dispatched on their first word. The parser keeps a current table and a current column,
 * always the last ones added, so the order of lines decides what a property or attribute belongs
 * to. Checks that need a whole table wait until the next table line or the end of the text.
 * Templates given by table name are resolved after the last line, and only then are the template
 * links searched for cycles.
 */
#include "DefinitionFile.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The two flags are ChartOnly and InTrailer. Rows with InTrailer must be ChartOnly too, because
// PropertyLine dereferences the trailer, which TableLine creates for chart tables only. A new
// trailer row also needs its own branch in PropertyLine, whose final else stores into Y2column.
constexpr TPropertyInfo kTableProperties[] = {
    {"Comments", TPropertyType::Text, false, false},
    {"Identifier", TPropertyType::Integer, false, false},
    {"Caption", TPropertyType::Text, false, false},
    {"MaxRows", TPropertyType::Integer, false, false},
    {"MinRows", TPropertyType::Integer, false, false},
    {"HardwiredButton", TPropertyType::Boolean, false, false},
    {"GetDataFromFile", TPropertyType::Boolean, true, false},
    {"OKCancelButtons", TPropertyType::Boolean, true, false},
    {"InvertedXAxis", TPropertyType::Boolean, true, false},
    {"InvertedYAxis", TPropertyType::Boolean, true, false},
    {"RowGroup", TPropertyType::Integer, false, false},
    {"TopLeft", TPropertyType::Text, false, false},
    {"VisibleChart", TPropertyType::Boolean, true, true},
    {"RowsOption", TPropertyType::Boolean, true, true},
    {"Xcolumn", TPropertyType::Integer, true, true},
    {"Ycolumn", TPropertyType::Integer, true, true},
    {"X2column", TPropertyType::Integer, true, true},
    {"Y2column", TPropertyType::Integer, true, true},
};

// Exact, case-sensitive match; null tells ParseLine that the word is no table property and may be
// a column or attribute line.
const TPropertyInfo* FindPropertyInfo(std::string_view name) {
    for (const TPropertyInfo& info : kTableProperties)
        if (name == info.Name)
            return &info;
    return nullptr;
}

// Column kinds by their word in the file, in type-number order.
constexpr const char* kKindWords[] = {"enum", "int", "float", "table", "string"};

// Quoted stays with the text because the same characters mean different things: 5 is an integer
// and "5" is a text. It also makes the empty text "" a token of its own. Text holds the content
// without quotes and with escapes already replaced.
struct TToken {
    bool Quoted = false;
    std::string Text;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Accepts ASCII letters, digits and underscore, with no digit in front. TemplateEntry depends on
// that last rule to tell a table name such as T12 from an identifier such as 12.
bool IsName(std::string_view word) {
    if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return false;
    for (char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

std::string Quote(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Good for one Parse call, which moves the finished form out of the object.
class TParser {
public:
    TParser(std::string_view text, const std::string& fileName)
        : fLines(SplitLines(text)), fFileName(fileName) {}

    TFormDefinition Parse();

private:
    // A template given by name, waiting for its table's identifier. The place is kept as indexes,
    // since pointers into the vectors would dangle when more tables, columns or entries are added.
    struct TPendingTemplate {
        std::size_t Table;
        std::size_t Column;
        std::size_t Entry;
        std::string Name;
        int Line;
    };
    // Facts about the current table that the definition itself does not hold; TableLine resets
    // them for each new table.
    struct TTableState {
        std::vector<int> TopDepthLines; // per column, 0 when not a top column
        // Names of the properties already given. Trailer properties are not stored in the table's
        // property list, so a repeat could not be found there.
        std::set<std::string> Stated;
    };

    // Being noreturn, it may end a function that has to return a value, as in Boolean. The message
    // reads like "name:12: text".
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw EDefinitionError(fFileName + ":" + std::to_string(line) + ": " + message);
    }

    std::vector<TToken> Tokenize(std::string_view line, int lineNo) const;
    void ParseLine(const std::vector<TToken>& tokens, int line);
    void FormLine(const std::vector<TToken>& tokens, int line);
    void TableLine(const std::vector<TToken>& tokens, int line);
    void PropertyLine(const TPropertyInfo& info, const std::vector<TToken>& tokens, int line);
    void ColumnLine(const std::vector<TToken>& tokens, int line);
    void AttributeLine(const std::vector<TToken>& tokens, int line);
    void TemplateEntry(const TToken& token, int line);
    void FinishTable();
    void ResolveTemplates();
    void RefuseTemplateCycles() const;
    bool LeadsBack(std::size_t table, std::vector<int>& state,
                   std::vector<std::string>& path) const;

    void Expect(const std::vector<TToken>& tokens, std::size_t count, const char* form,
                int line) const;
    std::int32_t Integer(const TToken& token, int line) const;
    double Real(const TToken& token, int line) const;
    bool Boolean(const TToken& token, int line) const;
    const std::string& Text(const TToken& token, int line) const;

    // Valid only while fInTable is set; before the first table line the vector is empty and back()
    // is undefined.
    TTableDefinition& Table() { return fForm.Tables.back(); }
    TColumnRecord& Column() { return Table().Columns.Columns.back(); }
    // Tests fInTable first, so that back() is not called on an empty table list.
    bool InColumn() const { return fInTable && !fForm.Tables.back().Columns.Columns.empty(); }

    std::vector<std::string> fLines;
    std::string fFileName;
    TFormDefinition fForm;
    bool fHaveForm = false;
    bool fInTable = false;
    TTableState fTableState;
    // Cleared by ColumnLine, so each column may state its default, min and so on once.
    std::set<std::string> fColumnAttributes; // single-valued lines seen in the current column
    // Serves both the duplicate check and, after parsing, the line reported for a template cycle.
    std::map<std::string, int> fTableLines;  // table name -> line
    // Plain and chart tables number their identifiers separately, so a plain table 7 and a chart
    // table 7 can stand in one form.
    std::map<std::pair<bool, std::int32_t>, std::size_t> fIdentifiers; // (chart, id) -> table
    std::vector<TPendingTemplate> fPending;
};

// For example, the line name "a\tb" gives the word name and one quoted text of three characters:
// a, a TAB and b. The result is empty only for a line of blanks.
std::vector<TToken> TParser::Tokenize(std::string_view line, int lineNo) const {
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size())
            return tokens;
        TToken token;
        if (line[i] == '"') {
            token.Quoted = true;
            ++i;
            while (true) {
                // Checked before each character is read, so a text cannot run on into the next
                // line.
                if (i == line.size())
                    Fail(lineNo, "text without closing double quote");
                const char c = line[i++];
                if (c == '"')
                    break;
                if (c == '\t')
                    Fail(lineNo, "TAB character inside a text; write \\t");
                if (c != '\\') {
                    token.Text += c;
                    continue;
                }
                // A backslash as the last character of the line has nothing after it; the blank
                // put in its place is no known escape, so the line is refused.
                const char escaped = i < line.size() ? line[i++] : ' ';
                if (escaped == 't')
                    token.Text += '\t';
                else if (escaped == '"' || escaped == '\\')
                    token.Text += escaped;
                else
                    Fail(lineNo, std::string("unknown escape \\") + escaped + " in a text");
            }
            // Keeps tokens apart: "a""b" and "a"b are errors instead of two tokens run together.
            if (i < line.size() && !IsBlank(line[i]))
                Fail(lineNo, "blank expected after the closing double quote");
        } else {
            while (i < line.size() && !IsBlank(line[i])) {
                if (line[i] == '"')
                    Fail(lineNo, "double quote inside a word");
                token.Text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
}

void TParser::Expect(const std::vector<TToken>& tokens, std::size_t count, const char* form,
                     int line) const {
    if (tokens.size() != count)
        Fail(line, std::string("expected: ") + form);
}

std::int32_t TParser::Integer(const TToken& token, int line) const {
    int value = 0;
    // A quoted number is refused even if its characters would convert.
    if (token.Quoted || !TryTextToInt(token.Text, value))
        Fail(line, Quote(token.Text) + " is not an integer");
    return value;
}

double TParser::Real(const TToken& token, int line) const {
    double value = 0.0;
    if (token.Quoted || !TryTextToFloat(token.Text, value, '.'))
        Fail(line, Quote(token.Text) + " is not a real number");
    return value;
}

// Only the exact unquoted words True and False count; true, 1 or "True" are refused.
bool TParser::Boolean(const TToken& token, int line) const {
    if (!token.Quoted && token.Text == "True")
        return true;
    if (!token.Quoted && token.Text == "False")
        return false;
    Fail(line, Quote(token.Text) + " is not True or False");
}

// Returns a reference into the token, which lives only while its line is being parsed, so callers
// must copy the text to keep it.
const std::string& TParser::Text(const TToken& token, int line) const {
    if (!token.Quoted)
        Fail(line, "text in double quotes expected, found " + Quote(token.Text));
    return token.Text;
}

TFormDefinition TParser::Parse() {
    for (std::size_t i = 0; i < fLines.size(); ++i) {
        // Counted from 1, which also leaves 0 free to mean "no line" in TopDepthLines.
        const int line = static_cast<int>(i) + 1;
        const std::string_view trimmed = TrimBlanks(fLines[i]);
        // A # starts a comment only at the beginning of a line. Behind other words it becomes a
        // token, so "hidden # note" fails on the token count.
        if (trimmed.empty() || trimmed.starts_with("#"))
            continue;
        // Tokens come from the untrimmed line. Skipping blank lines above is what lets ParseLine
        // read tokens[0] without a check.
        ParseLine(Tokenize(fLines[i], line), line);
    }
    if (!fHaveForm)
        Fail(1, "no form line (form <class> <name>)");
    // The last table has no following table line to finish it.
    if (fInTable)
        FinishTable();
    // Needs all tables, so a template may name a table defined further down. The cycle search
    // comes after it, since unresolved entries still hold -1 and would be passed over.
    ResolveTemplates();
    RefuseTemplateCycles();
    // A member is not moved implicitly on return; without std::move the whole form would be
    // copied.
    return std::move(fForm);
}

void TParser::ParseLine(const std::vector<TToken>& tokens, int line) {
    const TToken& first = tokens[0];
    if (first.Quoted)
        Fail(line, "a line must start with a word, not a text");
    if (first.Text == "form")
        return FormLine(tokens, line);
    if (!fHaveForm)
        Fail(line, "the file must start with a form line (form <class> <name>)");
    if (first.Text == "table")
        return TableLine(tokens, line);
    // Property words are recognised before column and attribute words, so one that comes too late
    // gets the message about its position and not "unknown item".
    if (const TPropertyInfo* info = FindPropertyInfo(first.Text))
        return PropertyLine(*info, tokens, line);
    if (first.Text == "column")
        return ColumnLine(tokens, line);
    AttributeLine(tokens, line);
}

void TParser::FormLine(const std::vector<TToken>& tokens, int line) {
    if (fHaveForm)
        Fail(line, "second form line");
    Expect(tokens, 3, "form <class> <name>", line);
    if (tokens[1].Quoted || tokens[2].Quoted || !IsName(tokens[1].Text) || !IsName(tokens[2].Text))
        Fail(line, "expected: form <class> <name>");
    fForm.ClassName = tokens[1].Text;
    fForm.Name = tokens[2].Text;
    fHaveForm = true;
}

void TParser::TableLine(const std::vector<TToken>& tokens, int line) {
    Expect(tokens, 3, "table <TGridTable|TGridTableChart> <name>", line);
    const std::string& className = tokens[1].Text;
    if (tokens[1].Quoted || (className != "TGridTable" && className != "TGridTableChart"))
        Fail(line, "unknown table class " + Quote(className) + " (TGridTable or TGridTableChart)");
    const std::string& name = tokens[2].Text;
    if (tokens[2].Quoted || !IsName(name))
        Fail(line, Quote(name) + " is not a table name");
    // Names must be unique across both table classes, because templates are looked up by name
    // alone.
    if (const auto found = fTableLines.find(name); found != fTableLines.end())
        Fail(line, "table " + Quote(name) + " defined twice (first at line " +
                       std::to_string(found->second) + ")");
    // Must run before the new table is pushed and the state reset: FinishTable works on the last
    // table and its TopDepthLines.
    if (fInTable)
        FinishTable();
    fTableLines[name] = line;
    TTableDefinition table;
    table.ClassName = className;
    table.Name = name;
    table.Line = line;
    // Every chart table gets a trailer with default values, even if the file states none of its
    // properties.
    if (table.IsChart())
        table.Columns.Chart = TChartTrailer{};
    fForm.Tables.push_back(std::move(table));
    fInTable = true;
    // fColumnAttributes need not be cleared here, since InColumn refuses attributes until the new
    // table has a column.
    fTableState = {};
}

void TParser::PropertyLine(const TPropertyInfo& info, const std::vector<TToken>& tokens, int line) {
    if (!fInTable)
        Fail(line, Quote(info.Name) + " outside a table");
    // Properties must come before the first column.
    if (!Table().Columns.Columns.empty())
        Fail(line, "table property " + Quote(info.Name) + " after the columns");
    if (info.ChartOnly && !Table().IsChart())
        Fail(line, Quote(info.Name) + " applies to chart tables only");
    // insert reports false in second when the name was already there.
    if (!fTableState.Stated.insert(info.Name).second)
        Fail(line, Quote(info.Name) + " given twice");
    Expect(tokens, 2, "<property> <value>", line);
    const TToken& value = tokens[1];
    // Trailer values go straight into the chart trailer and never into Properties, so FindProperty
    // does not see them.
    if (info.InTrailer) {
        TChartTrailer& trailer = *Table().Columns.Chart;
        const std::string_view name = info.Name;
        if (name == "VisibleChart")
            trailer.VisibleChart = Boolean(value, line);
        else if (name == "RowsOption")
            trailer.RowsOption = Boolean(value, line);
        else if (name == "Xcolumn")
            trailer.Xcolumn = Integer(value, line);
        else if (name == "Ycolumn")
            trailer.Ycolumn = Integer(value, line);
        else if (name == "X2column")
            trailer.X2column = Integer(value, line);
        else
            trailer.Y2column = Integer(value, line);
        return;
    }
    TTableProperty property;
    property.Name = info.Name;
    switch (info.Type) {
    case TPropertyType::Integer:
        property.Value = Integer(value, line);
        break;
    case TPropertyType::Boolean:
        property.Value = Boolean(value, line);
        break;
    case TPropertyType::Text:
        property.Value = Text(value, line);
        break;
    }
    if (property.Name == "Identifier") {
        const std::int32_t identifier = std::get<std::int32_t>(property.Value);
        // The key pairs the family with the number, matching the lookup in LeadsBack.
        const auto key = std::make_pair(Table().IsChart(), identifier);
        if (const auto found = fIdentifiers.find(key); found != fIdentifiers.end())
            Fail(line, "identifier " + std::to_string(identifier) + " already used by table " +
                           Quote(fForm.Tables[found->second].Name) + " of the same family");
        // The current table is already in the list, so its index is the size less one.
        fIdentifiers[key] = fForm.Tables.size() - 1;
    }
    Table().Properties.push_back(std::move(property));
}

void TParser::ColumnLine(const std::vector<TToken>& tokens, int line) {
    if (!fInTable)
        Fail(line, "column outside a table");
    Expect(tokens, 3, "column <index> <enum|int|float|table|string>", line);
    const std::int32_t index = Integer(tokens[1], line);
    // The index is redundant and serves as a check: it must equal the number of columns so far.
    // After column 0, "column 2" fails with "expected column 1".
    const std::size_t expected = Table().Columns.Columns.size();
    if (index < 0 || static_cast<std::size_t>(index) != expected)
        Fail(line, "column " + std::to_string(index) + " out of order, expected column " +
                       std::to_string(expected));
    TColumnRecord column;
    const std::string& kind = tokens[2].Text;
    if (kind == "enum" && !tokens[2].Quoted)
        column.Kind = TChoicePart{};
    else if (kind == "int" && !tokens[2].Quoted)
        column.Kind = TIntegerPart{};
    else if (kind == "float" && !tokens[2].Quoted)
        column.Kind = TRealPart{};
    else if (kind == "table" && !tokens[2].Quoted)
        column.Kind = TTablePart{};
    else if (kind == "string" && !tokens[2].Quoted)
        column.Kind = TTextPart{};
    else
        Fail(line, "unknown column kind " + Quote(kind) + " (enum, int, float, table, string)");
    Table().Columns.Columns.push_back(std::move(column));
    // Grows in step with the columns, as FinishTable reads both by the same index.
    fTableState.TopDepthLines.push_back(0);
    fColumnAttributes.clear();
}

void TParser::AttributeLine(const std::vector<TToken>& tokens, int line) {
    const std::string& word = tokens[0].Text;
    static const std::set<std::string> kAttributes = {
        "heading",  "name",     "default", "min",       "max",     "units",
        "template", "minwidth", "hidden",  "samegroup", "topdepth"};
    // Comes before the column check, so a misspelt word is reported as unknown wherever it stands.
    if (!kAttributes.contains(word))
        Fail(line, "unknown item " + Quote(word));
    if (!InColumn())
        Fail(line, Quote(word) + " outside a column");
    TColumnRecord& column = Column();
    // Indexes kKindWords in the message below, so that array must keep the order of the type
    // numbers.
    const int type = column.TypeNumber();
    const auto refuse = [&] {
        Fail(line, Quote(word) + " does not apply to " + kKindWords[type] + " columns");
    };
    // Flags stand alone on their line; every other attribute takes exactly one value.
    const bool flag = word == "hidden" || word == "samegroup" || word == "topdepth";
    Expect(tokens, flag ? 1 : 2, flag ? "<flag>" : "<item> <value>", line);
    // These three build lists, one entry per line in file order; the others hold one value and may
    // appear once per column.
    const bool repeatable = word == "heading" || word == "name" || word == "template";
    if (!repeatable && !fColumnAttributes.insert(word).second)
        Fail(line, Quote(word) + " given twice");

    // heading, hidden and samegroup apply to every kind and are handled first; the remaining words
    // depend on the kind the column was given.
    if (word == "heading") {
        column.Heading.push_back(Text(tokens[1], line));
    } else if (word == "hidden") {
        column.Visible = false;
    } else if (word == "samegroup") {
        column.SameGroup = true;
    } else if (auto* choice = std::get_if<TChoicePart>(&column.Kind)) {
        if (word != "name")
            refuse();
        choice->Names.push_back(Text(tokens[1], line));
    } else if (auto* integer = std::get_if<TIntegerPart>(&column.Kind)) {
        if (word == "default")
            integer->Default = Integer(tokens[1], line);
        else if (word == "min")
            integer->Minimum = Integer(tokens[1], line);
        else if (word == "max")
            integer->Maximum = Integer(tokens[1], line);
        else
            refuse();
    } else if (auto* real = std::get_if<TRealPart>(&column.Kind)) {
        if (word == "units")
            real->UnitsString = Text(tokens[1], line);
        else if (word == "default")
            real->Default = Real(tokens[1], line);
        else if (word == "topdepth") {
            real->TopDepth = true;
            // Keeps the line, since whether a real column follows is not known yet and FinishTable
            // must be able to point back here.
            fTableState.TopDepthLines.back() = line;
        } else
            refuse();
    } else if (std::holds_alternative<TTablePart>(column.Kind)) {
        if (word != "template")
            refuse();
        TemplateEntry(tokens[1], line);
    } else if (auto* text = std::get_if<TTextPart>(&column.Kind)) {
        if (word == "default")
            text->Default = Text(tokens[1], line);
        else if (word == "minwidth")
            text->MinWidth = Real(tokens[1], line);
        else
            refuse();
    }
}

// Adds exactly one entry per line: "none" gives -1, "12" gives 12, and a table name gives -1 for
// now plus a pending record.
void TParser::TemplateEntry(const TToken& token, int line) {
    auto& templates = std::get<TTablePart>(Column().Kind).Templates;
    if (token.Quoted)
        Fail(line, "template expected as a table name, none or an identifier");
    // Must precede the name test, because none is itself a valid name.
    if (token.Text == "none") {
        templates.push_back(-1);
    } else if (IsName(token.Text)) {
        // templates.size() is taken before the push below, so it is the index of the entry about
        // to be added.
        fPending.push_back({fForm.Tables.size() - 1, Table().Columns.Columns.size() - 1,
                            templates.size(), token.Text, line});
        templates.push_back(-1);
    } else {
        // An identifier that belongs to no table of this file is accepted as it stands.
        const std::int32_t identifier = Integer(token, line);
        if (identifier < 0)
            Fail(line, "template identifier must not be negative (write none for no template)");
        templates.push_back(identifier);
    }
}

void TParser::FinishTable() {
    const auto& columns = Table().Columns.Columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int topDepthLine = fTableState.TopDepthLines[i];
        if (topDepthLine == 0)
            continue;
        // With topdepth on column 2, column 3 must exist and be a float column; topdepth on the
        // last column therefore fails.
        if (i + 1 >= columns.size() || columns[i + 1].TypeNumber() != ctReal)
            Fail(topDepthLine, "topdepth column " + std::to_string(i) + " of table " +
                                   Quote(Table().Name) + " is not followed by a real column");
    }
}

void TParser::ResolveTemplates() {
    // The pointers stay valid because no table is added after the last line has been read.
    std::map<std::string, const TTableDefinition*> byName;
    for (const TTableDefinition& table : fForm.Tables)
        byName[table.Name] = &table;
    for (const TPendingTemplate& pending : fPending) {
        TTableDefinition& owner = fForm.Tables[pending.Table];
        const auto found = byName.find(pending.Name);
        if (found == byName.end())
            Fail(pending.Line, "unknown template " + Quote(pending.Name) +
                                   ": no table of that name in this file");
        // Identifiers are unique only within a family, so a number taken from the other family
        // could denote a different table.
        if (found->second->IsChart() != owner.IsChart())
            Fail(pending.Line, "template " + Quote(pending.Name) + " is a " +
                                   (owner.IsChart() ? "plain" : "chart") + " table; a " +
                                   (owner.IsChart() ? "chart" : "plain") +
                                   " table takes its templates from its own family");
        // Identifier is optional for a table in general, but a table used as template by name must
        // have one, as the entry stores only the number.
        const TTableProperty* identifier = found->second->FindProperty("Identifier");
        if (!identifier)
            Fail(pending.Line, "template table " + Quote(pending.Name) + " has no Identifier");
        // std::get cannot fail here: pending records are made only for columns of kind table, and
        // a column's kind does not change later.
        auto& part = std::get<TTablePart>(owner.Columns.Columns[pending.Column].Kind);
        part.Templates[pending.Entry] = std::get<std::int32_t>(identifier->Value);
    }
}

// Depth-first through the templates of the file's tables (a template given by
// an identifier of no table of the file leads out of it): state 0 unseen,
// 1 on the path, 2 done. True when the walk meets a table on its own path.
bool TParser::LeadsBack(std::size_t table, std::vector<int>& state,
                        std::vector<std::string>& path) const {
    state[table] = 1;
    path.push_back(fForm.Tables[table].Name);
    const bool chart = fForm.Tables[table].IsChart();
    for (const TColumnRecord& column : fForm.Tables[table].Columns.Columns) {
        const auto* part = std::get_if<TTablePart>(&column.Kind);
        if (!part)
            continue;
        for (std::int32_t identifier : part->Templates) {
            const auto found = fIdentifiers.find({chart, identifier});
            // Skips -1, which stands for no template, and identifiers that no table of the file
            // has.
            if (identifier < 0 || found == fIdentifiers.end())
                continue;
            if (state[found->second] == 1) {
                // Adds the repeated table a second time, so the caller finds it at the end of the
                // path. On true no level pops its name, which keeps the path whole for the
                // message.
                path.push_back(fForm.Tables[found->second].Name);
                return true;
            }
            if (state[found->second] == 0 && LeadsBack(found->second, state, path))
                return true;
        }
    }
    path.pop_back();
    // Done tables are not walked again, so a template shared by several tables is searched once
    // and is not taken for a cycle.
    state[table] = 2;
    return false;
}

// A table whose templates lead back to itself would make copies of itself
// without end as soon as it has a row.
void TParser::RefuseTemplateCycles() const {
    std::vector<int> state(fForm.Tables.size(), 0);
    for (std::size_t table = 0; table < fForm.Tables.size(); ++table) {
        // Each start gets a fresh path; state is shared between starts.
        std::vector<std::string> path;
        if (state[table] != 0 || !LeadsBack(table, state, path))
            continue;
        const std::string& first = path.back();
        std::string cycle;
        // Drops the tables that only lead up to the cycle. For the path S, A, B, A the name at the
        // end is A, the search stops at the first A, and the text becomes "A -> B -> A".
        for (auto name = std::find(path.begin(), path.end(), first); name != path.end(); ++name)
            cycle += (cycle.empty() ? "" : " -> ") + *name;
        Fail(fTableLines.at(first),
             "the templates of table " + Quote(first) + " lead back to it (" + cycle + ")");
    }
}

} // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const TPropertyInfo> TableProperties() {
    return kTableProperties;
}

bool TTableDefinition::IsChart() const {
    return ClassName == "TGridTableChart";
}

// Returns null when the file did not state the property. The pointer refers into Properties and is
// lost when that vector grows.
const TTableProperty* TTableDefinition::FindProperty(std::string_view name) const {
    for (const TTableProperty& property : Properties)
        if (property.Name == name)
            return &property;
    return nullptr;
}

// The file name is used only in error messages; nothing is opened here. Each call has its own
// parser, so no state carries over between definitions.
TFormDefinition ParseDefinitionFile(std::string_view text, const std::string& fileName) {
    return TParser(text, fileName).Parse();
}
