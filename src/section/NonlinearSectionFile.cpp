/*
 * Writes a section to its text file and reads it back. For saving, one builder composes the
 * positional lines and notes which real fields it used; that list then drives the named block of
 * exact values, so both cover the same fields. Reading runs the other way: the lines first, since
 * they settle the kind and the counts that the exact block is checked against, then the exact
 * values over them, then what is derived from both. The positional lines carry no names, so the
 * writer and the reader must change together, value by value.
 */
#include "section/NonlinearSectionFile.h"

#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "section/BarStrandCatalogues.h"
#include "section/NonlinearSection.h"
#include "section/SteelShapeLists.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <array>
#include <filesystem>

// The section file holds one nonlinear section: units, kind, the kind's
// dimensions and materials, its bars or strands, its thrusts and the two
// "Run" choices, in the editor's own units. Reading goes into a copy of the
// working copy, which replaces it only when the whole file has been read.
//
// Those lines keep reals to 8 significant digits and give every bar the size
// of the bar block. A block of exact values follows them, which a reader of
// the lines alone never reaches (it stops after the "Run" choices): every
// real of the lines again, the concrete's strength whatever the kind, and
// each bar's and strand's own size, area, diameter and position, all in the
// shortest text that reads back as the same number.

std::string SaveFormat(double Value) {
    // Seven decimals after the leading digit make the 8 significant digits of the lines. A leading
    // blank is dropped, because values are joined with a blank of their own.
    std::string text = FloatToTextFixedScientific(Value, 7, 2);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string LongFormat(double Value) {
    // Fifteen significant digits and a wider exponent. A leading blank, if the text has one, is
    // kept here, unlike in SaveFormat.
    return FloatToTextFixedScientific(Value, 14, 4);
}

namespace {

using T = TNonlinearSection;
using TField = double T::*;

// The reader compares whole trimmed lines with these two texts, so changing either would make it
// miss the blocks of files already saved.
constexpr char kExactHead[] = "Exact Values";
constexpr char kExactEnd[] = "End of Exact Values";

// The reals of the file by the names the block of exact values gives them.
struct TNamedField {
    // Part of the file format: a renamed entry would no longer be found in existing files, and its
    // exact value would be skipped.
    const char* Name;
    // A pointer to member, so one table serves both writing from a section and reading into one.
    TField Field;
};
// A real written through R or L needs a row here, or saving throws in NameOf. The array size must
// equal the number of rows, as a spare row would have a null Name that FieldNamed would compare
// with.
constexpr std::array<TNamedField, 32> kFields = {{
    {"widthd", &T::widthd},
    {"heightd", &T::heightd},
    {"diameter", &T::diameter},
    {"voiddiameter", &T::voiddiameter},
    {"cornerchamfer", &T::cornerchamfer},
    {"fcconc", &T::fcconc},
    {"diametercasing", &T::diametercasing},
    {"thicknesscasing", &T::thicknesscasing},
    {"Escasing", &T::Escasing},
    {"fycasing", &T::fycasing},
    {"diametersteel", &T::diametersteel},
    {"thicknesssteel", &T::thicknesssteel},
    {"Essteel", &T::Essteel},
    {"fysteel", &T::fysteel},
    {"webthick", &T::webthick},
    {"flangethick", &T::flangethick},
    {"areareinf", &T::areareinf},
    {"diamreinf", &T::diamreinf},
    {"coverreinf", &T::coverreinf},
    {"Esreinf", &T::Esreinf},
    {"fyreinf", &T::fyreinf},
    {"areareinftrans", &T::areareinftrans},
    {"diamreinftrans", &T::diamreinftrans},
    {"spacereinftrans", &T::spacereinftrans},
    {"fystrans", &T::fystrans},
    {"areastrand", &T::areastrand},
    {"diamstrand", &T::diamstrand},
    {"coverstrand", &T::coverstrand},
    {"fustrand", &T::fustrand},
    {"initforce", &T::initforce},
    {"minforce", &T::minforce},
    {"maxforce", &T::maxforce},
}};

// A linear search by member pointer. A field without a row is an error in the program, not in the
// data, so it throws rather than leave the value out.
const char* NameOf(TField field) {
    for (const TNamedField& named : kFields)
        if (named.Field == field)
            return named.Name;
    throw Exception("The section file has no name for one of its values.");
}

// Gives null for an unknown name, which the reader takes as a line to skip.
const TNamedField* FieldNamed(std::string_view name) {
    for (const TNamedField& named : kFields)
        if (name == named.Name)
            return &named;
    return nullptr;
}

// These three tests decide which steel lines exist. The writer and the reader both use them, which
// keeps the two in step. The steel code matters just for a round cased section.
bool HasPipe(int kind, int steel) {
    return kind == nkSteelPipe || (kind == nkRoundCased && steel == esPipe);
}
bool HasIH(int kind, int steel) {
    return kind == nkSteelIH || (kind == nkRoundCased && steel == esIH);
}
bool HasShape(int kind, int steel) {
    return kind == nkSteelShape || (kind == nkRoundCased && steel == esShape);
}

std::string I(int value) {
    return IntToText(value);
}

// An index past the end gives 0, so a list shorter than its count still yields the number of lines
// the count promises. The index itself must not be negative.
double At(const std::vector<double>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[i] : 0.0;
}
int At(const std::vector<int>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[i] : 0;
}

// The lines of the file as readers of every version know them, noting the
// reals they write.
class TSectionLines {
public:
    // Build runs in the body, after the public lists and the reference have been set up, so the
    // lines are complete once the object exists.
    explicit TSectionLines(const T& section) : s(section) { Build(); }

    std::vector<std::string> Lines;
    std::vector<TField> Reals;

private:
    const T& s;

    // Notes the field and formats it in one step, so a real cannot reach the lines without also
    // reaching the exact block. Braced lists are evaluated from left to right, so Reals keeps the
    // order of the file.
    std::string R(TField field) {
        Reals.push_back(field);
        return SaveFormat(s.*field);
    }
    std::string L(TField field) {
        Reals.push_back(field);
        return LongFormat(s.*field);
    }
    void Add(std::initializer_list<std::string> values) {
        std::string line;
        for (const std::string& value : values) {
            if (!line.empty())
                line += ' ';
            line += value;
        }
        Lines.push_back(std::move(line));
    }
    // Positions belong to list items and not to named fields, so they are not noted in Reals;
    // ExactList writes their exact values.
    void Positions(int n, const std::vector<double>& x, const std::vector<double>& y) {
        for (int i = 0; i < n; ++i)
            Add({SaveFormat(At(x, i)), SaveFormat(At(y, i))});
    }

    // The order of these calls is the file format. The kind comes before everything that depends
    // on it, and each count comes before the items it announces.
    void Build() {
        Add({I(s.kodeunits)});
        Add({I(s.isection)});
        KindLines();
        SteelLines();
        if (KindHasBars(s.isection)) {
            Add({I(s.kodereinf), I(s.kodereinflayout), I(s.nreinfx), I(s.nreinfy), I(s.nreinf)});
            Add({R(&T::areareinf), R(&T::diamreinf), R(&T::coverreinf), R(&T::Esreinf),
                 R(&T::fyreinf)});
            Add({I(s.kodeconfined), I(s.kodespiral), I(s.kodelegs), I(s.kodereinftrans),
                 R(&T::areareinftrans), R(&T::diamreinftrans), I(s.nreinftrans), I(s.nreinftransX),
                 I(s.nreinftransY), R(&T::spacereinftrans), R(&T::fystrans)});
            Positions(std::max(s.nreinf, 0), s.coordxreinf, s.coordyreinf);
        }
        if (KindHasStrands(s.isection)) {
            Add({I(s.kodestrandtype), I(s.kodestrand), I(s.kodestrandlayout), I(s.nstrandside),
                 I(s.nstrand)});
            Add({R(&T::areastrand), R(&T::diamstrand), R(&T::coverstrand), R(&T::fustrand),
                 R(&T::initforce)});
            // Add puts blanks just between values, so the blank at the start of this line has to
            // be inserted afterwards.
            Lines.back().insert(0, " ");
            Positions(std::max(s.nstrand, 0), s.coordxstrand, s.coordystrand);
        }
        Add({I(s.nthrust), I(s.kodeforces), I(s.kodezerovalue), L(&T::minforce), L(&T::maxforce)});
        for (int t = 0; t < std::max(s.nthrust, 0); ++t)
            Add({SaveFormat(At(s.thrusts, t))});
        Add({I(s.mzkode), I(s.mykode)});
        Lines.back() += " ";
    }

    void KindLines() {
        // The bare steel kinds match no case and write no line here; their dimensions come from
        // SteelLines.
        switch (s.isection) {
        case nkRectangularConcrete:
            Add({R(&T::widthd), R(&T::heightd), R(&T::fcconc)});
            break;
        case nkRoundConcrete:
            Add({R(&T::diameter), R(&T::fcconc)});
            break;
        case nkRoundCased:
            Add({R(&T::diameter), R(&T::fcconc)});
            Add({R(&T::diametercasing), R(&T::thicknesscasing), R(&T::Escasing), R(&T::fycasing)});
            // The steel code has to precede the steel lines, because the reader needs it to know
            // which of them follows.
            Add({I(s.isteel)});
            break;
        case nkRoundPrestressed:
            Add({R(&T::diameter), R(&T::voiddiameter), R(&T::fcconc)});
            break;
        case nkSquarePrestressed:
            Add({R(&T::widthd), R(&T::voiddiameter), R(&T::cornerchamfer), R(&T::fcconc)});
            break;
        case nkOctagonalPrestressed:
            Add({R(&T::widthd), R(&T::voiddiameter), R(&T::fcconc)});
            break;
        default:
            break;
        }
    }

    void SteelLines() {
        if (HasPipe(s.isection, s.isteel))
            Add({R(&T::diametersteel), R(&T::thicknesssteel), R(&T::Essteel), R(&T::fysteel)});
        if (HasIH(s.isection, s.isteel))
            Add({R(&T::widthd), R(&T::heightd), R(&T::webthick), R(&T::flangethick), I(s.ihsection),
                 R(&T::Essteel), R(&T::fysteel)});
        if (HasShape(s.isection, s.isteel)) {
            Add({I(s.AISCitype), I(s.AISCiname), R(&T::Essteel), R(&T::fysteel)});
            // The name stands on a line of its own since it is read back as a whole line, so
            // blanks inside it survive.
            Lines.push_back(s.AISCname);
        }
    }
};

std::string Exact(double value) {
    return FloatToText(value);
}

// Writes a heading with the name and the count, then one line per item: catalogue index, area,
// diameter, x and y. Two bars give "bars 2" and two lines. ReadExactValues expects the same order.
void ExactList(std::vector<std::string>& lines, const char* name, int n,
               const std::vector<int>& index, const std::vector<double>& area,
               const std::vector<double>& diam, const std::vector<double>& x,
               const std::vector<double>& y) {
    lines.push_back(std::string(name) + " " + I(n));
    for (int i = 0; i < n; ++i)
        lines.push_back(I(At(index, i)) + " " + Exact(At(area, i)) + " " + Exact(At(diam, i)) +
                        " " + Exact(At(x, i)) + " " + Exact(At(y, i)));
}

// A count of the file, bounded by what a section may hold before anything
// is sized by it.
int ReadCount(TWordReader& in, TSectionCount kind) {
    const int count = in.ReadInteger();
    // Negative counts are refused first, as one would turn into a huge size when a list is
    // resized.
    if (count < 0)
        in.RaiseInvalidValue("The count " + IntToText(count) + " is out of range.");
    if (!SectionCountFits(kind, count))
        in.RaiseInvalidValue(SectionCountFileRefusal(kind, count));
    return count;
}

// The rest of the line after its last expected value is skipped.
void EndLine(TWordReader& in) {
    in.ReadLine();
}

// The count of a list of exact values: the count of the lines before it.
void ReadListCount(TWordReader& in, const char* what, int count) {
    // The lists were sized by the earlier count. A larger one here would run past their ends, and
    // a smaller one would leave items with rounded values.
    const int n = in.ReadInteger();
    if (n != count)
        in.RaiseInvalidValue("The exact values hold " + IntToText(n) + " " + what +
                             ", the section " + IntToText(count) + ".");
    EndLine(in);
}

// A catalogue position of the exact values within its catalogue.
int ReadIndex(TWordReader& in, int count) {
    // Positions start at 0, so a catalogue of 11 sizes accepts 0 to 10.
    const int index = in.ReadInteger();
    if (index < 0 || index >= count)
        in.RaiseInvalidValue("The size " + IntToText(index) + " is not in its catalogue.");
    return index;
}

// Resizes lists of possibly different element types to one length. Unlike assign it keeps old
// items, so the caller has to overwrite all of them, as the position loops do right afterwards.
template <typename T, typename... Rest>
void ResizeLists(int n, std::vector<T>& first, Rest&... rest) {
    first.resize(n);
    (rest.resize(n), ...);
}

} // namespace

bool TNonlinearSection::HasSectionFile() const {
    // Looks at the form of the name alone: a full path counts as a section file, whether or not
    // such a file exists on disk.
    return std::filesystem::path(filename).is_absolute();
}

std::vector<std::string> TNonlinearSection::SectionFileLines() const {
    return TSectionLines(*this).Lines;
}

std::vector<std::string> TNonlinearSection::ExactValueLines() const {
    // The lines are built again just to learn which reals they contain for this kind and steel
    // choice.
    std::vector<TField> reals = TSectionLines(*this).Reals;
    // The bare steel kinds do not write the concrete strength in their lines, so it is added for
    // all kinds. For a concrete kind it is then listed twice, and the search below drops the
    // second one.
    reals.push_back(&T::fcconc);
    std::vector<std::string> lines = {kExactHead};
    std::vector<TField> written;
    for (TField field : reals) {
        if (std::find(written.begin(), written.end(), field) != written.end())
            continue;
        written.push_back(field);
        lines.push_back(std::string(NameOf(field)) + " " + Exact(this->*field));
    }
    // The same kind tests and the same bounded counts as in the lines, so that ReadListCount finds
    // equal numbers when the file is read.
    if (KindHasBars(isection))
        ExactList(lines, "bars", std::max(nreinf, 0), indexreinf, areabreinf, diambreinf,
                  coordxreinf, coordyreinf);
    if (KindHasStrands(isection))
        ExactList(lines, "strands", std::max(nstrand, 0), indexstrand, areabstrand, diambstrand,
                  coordxstrand, coordystrand);
    // Written for every kind, and also when there are none, as "thrusts 0".
    lines.push_back("thrusts " + I(std::max(nthrust, 0)));
    for (int t = 0; t < std::max(nthrust, 0); ++t)
        lines.push_back(Exact(At(thrusts, t)));
    lines.push_back(kExactEnd);
    return lines;
}

// A section the file could not read back is not written.
void TNonlinearSection::SaveFile() const {
    // Held tells whether the section's kind uses the list. A count left over from another kind is
    // then ignored and cannot block saving.
    struct TCount {
        TSectionCount Kind;
        bool Held;
        int Count;
    };
    for (const TCount& c : {TCount{TSectionCount::Thrusts, true, nthrust},
                            TCount{TSectionCount::Bars, KindHasBars(isection), nreinf},
                            TCount{TSectionCount::Strands, KindHasStrands(isection), nstrand}})
        if (c.Held && !SectionCountFits(c.Kind, c.Count))
            throw EFileError("The section is not saved to " + filename + ":\r" +
                             SectionCountRefusal(c.Kind));
    // The writer is created after the counts have passed, so a refused save does not open the
    // file.
    TTextFileWriter file(filename);
    for (const std::string& line : SectionFileLines())
        file.WriteLine(line);
    for (const std::string& line : ExactValueLines())
        file.WriteLine(line);
    // Reached only after all lines are composed and written; an exception on the way, such as one
    // from NameOf, leaves before it.
    file.Commit();
}

// Mirrors TSectionLines::Build value by value. Nothing in these lines names a value, so a read
// that is missing or out of order would shift everything after it.
void TNonlinearSection::ReadSectionLines(TWordReader& in) {
    const int units = in.ReadInteger();
    EndLine(in);
    // The units are set before any dimension is read, so the file's numbers are stored last.
    SetUnits(units);
    isection = in.ReadInteger();
    EndLine(in);
    // One call stands for one line of the file: it reads the listed values and drops the rest.
    // Splitting a line over two calls would lose its second half.
    auto reals = [&](std::initializer_list<double*> fields) {
        for (double* field : fields)
            *field = in.ReadFloat();
        EndLine(in);
    };
    switch (isection) {
    case nkRectangularConcrete:
        reals({&widthd, &heightd, &fcconc});
        break;
    case nkRoundConcrete:
        reals({&diameter, &fcconc});
        break;
    case nkRoundCased:
        reals({&diameter, &fcconc});
        reals({&diametercasing, &thicknesscasing, &Escasing, &fycasing});
        // For other kinds isteel keeps the value it had, which does no harm, because the steel
        // tests look at it just for a round cased section.
        isteel = in.ReadInteger();
        EndLine(in);
        break;
    case nkRoundPrestressed:
        reals({&diameter, &voiddiameter, &fcconc});
        break;
    case nkSquarePrestressed:
        reals({&widthd, &voiddiameter, &cornerchamfer, &fcconc});
        break;
    case nkOctagonalPrestressed:
        reals({&widthd, &voiddiameter, &fcconc});
        break;
    default:
        break;
    }
    if (HasPipe(isection, isteel))
        reals({&diametersteel, &thicknesssteel, &Essteel, &fysteel});
    if (HasIH(isection, isteel)) {
        // An integer stands among the reals of this line, so it is read value by value instead of
        // through the helper.
        widthd = in.ReadFloat();
        heightd = in.ReadFloat();
        webthick = in.ReadFloat();
        flangethick = in.ReadFloat();
        ihsection = in.ReadInteger();
        Essteel = in.ReadFloat();
        fysteel = in.ReadFloat();
        EndLine(in);
    }
    if (HasShape(isection, isteel)) {
        AISCitype = in.ReadInteger();
        AISCiname = in.ReadInteger();
        Essteel = in.ReadFloat();
        fysteel = in.ReadFloat();
        EndLine(in);
        // The numeric line has to be finished first; then the whole next line is the name, with
        // the blanks around it removed.
        AISCname = std::string(TrimBlanks(in.ReadLine()));
    }
    if (KindHasBars(isection)) {
        kodereinf = in.ReadInteger();
        kodereinflayout = in.ReadInteger();
        nreinfx = in.ReadInteger();
        nreinfy = in.ReadInteger();
        // Read through ReadCount because the bar lists are sized by it a few lines further on.
        nreinf = ReadCount(in, TSectionCount::Bars);
        EndLine(in);
        reals({&areareinf, &diamreinf, &coverreinf, &Esreinf, &fyreinf});
        kodeconfined = in.ReadInteger();
        kodespiral = in.ReadInteger();
        kodelegs = in.ReadInteger();
        kodereinftrans = in.ReadInteger();
        areareinftrans = in.ReadFloat();
        diamreinftrans = in.ReadFloat();
        nreinftrans = in.ReadInteger();
        nreinftransX = in.ReadInteger();
        nreinftransY = in.ReadInteger();
        spacereinftrans = in.ReadFloat();
        fystrans = in.ReadFloat();
        EndLine(in);
        // Without exact values every bar has the size of the bar block.
        indexreinf.assign(nreinf, kodereinf);
        areabreinf.assign(nreinf, areareinf);
        diambreinf.assign(nreinf, diamreinf);
        // The positions need no starting value, as the loop that follows reads every one of them.
        ResizeLists(nreinf, coordxreinf, coordyreinf);
        for (int i = 0; i < nreinf; ++i)
            reals({&coordxreinf[i], &coordyreinf[i]});
    }
    if (KindHasStrands(isection)) {
        kodestrandtype = in.ReadInteger();
        kodestrand = in.ReadInteger();
        kodestrandlayout = in.ReadInteger();
        nstrandside = in.ReadInteger();
        nstrand = ReadCount(in, TSectionCount::Strands);
        EndLine(in);
        reals({&areastrand, &diamstrand, &coverstrand, &fustrand, &initforce});
        // As with the bars, each strand starts with the size of the strand block, and exact
        // values, if present, replace it item by item.
        indexstrand.assign(nstrand, kodestrand);
        areabstrand.assign(nstrand, areastrand);
        diambstrand.assign(nstrand, diamstrand);
        ResizeLists(nstrand, coordxstrand, coordystrand);
        for (int i = 0; i < nstrand; ++i)
            reals({&coordxstrand[i], &coordystrand[i]});
    }
    nthrust = ReadCount(in, TSectionCount::Thrusts);
    kodeforces = in.ReadInteger();
    kodezerovalue = in.ReadInteger();
    minforce = in.ReadFloat();
    maxforce = in.ReadFloat();
    EndLine(in);
    // Moments, codes and maximum compressions are not in the file. They are reset to zero at the
    // new length, so that no results of the previous section remain beside the new thrusts.
    thrusts.assign(nthrust, 0.0);
    moments.assign(nthrust, 0.0);
    kodethrust.assign(nthrust, 0.0);
    maxcomp.assign(nthrust, 0.0);
    for (int t = 0; t < nthrust; ++t)
        reals({&thrusts[t]});
    // The file has no value for this one, so it is cleared instead of being carried over from the
    // section that was open.
    mypkode = 0;
    mzkode = in.ReadInteger();
    mykode = in.ReadInteger();
    EndLine(in);
}

// Lines of other names, and anything after the block, are left for the
// readers that know them.
void TNonlinearSection::ReadExactValues(TWordReader& in) {
    // The line is just peeked at, so a file without the block ends normally here and keeps the
    // values of its lines.
    if (in.Eof() || TrimBlanks(in.PeekLine()) != kExactHead)
        return;
    EndLine(in);
    // The block ends at its end line or at the end of the file, whichever comes first.
    while (!in.Eof()) {
        const std::string line(TrimBlanks(in.PeekLine()));
        if (line == kExactEnd)
            return;
        // A blank line has no name to look up, so it is passed over before a word is read.
        if (line.empty()) {
            EndLine(in);
            continue;
        }
        const std::string name = in.ReadWord();
        // A list that does not suit the kind falls through to the last branch. Its heading and
        // then its rows are skipped one by one, since a row begins with a number and no field is
        // named so.
        if (name == "bars" && KindHasBars(isection)) {
            ReadListCount(in, "bars", nreinf);
            for (int i = 0; i < nreinf; ++i) {
                indexreinf[i] = ReadIndex(in, BarSizeCount);
                // The order matches ExactList: after the index come area, diameter, x and y.
                for (double* value :
                     {&areabreinf[i], &diambreinf[i], &coordxreinf[i], &coordyreinf[i]})
                    *value = in.ReadFloat();
                EndLine(in);
            }
        } else if (name == "strands" && KindHasStrands(isection)) {
            ReadListCount(in, "strands", nstrand);
            for (int i = 0; i < nstrand; ++i) {
                // The catalogue depends on the strand type, which the lines have already supplied.
                indexstrand[i] = ReadIndex(in, StrandSizeCount(kodestrandtype));
                for (double* value :
                     {&areabstrand[i], &diambstrand[i], &coordxstrand[i], &coordystrand[i]})
                    *value = in.ReadFloat();
                EndLine(in);
            }
        } else if (name == "thrusts") {
            ReadListCount(in, "thrusts", nthrust);
            for (int t = 0; t < nthrust; ++t) {
                thrusts[t] = in.ReadFloat();
                EndLine(in);
            }
        } else if (const TNamedField* named = FieldNamed(name)) {
            // Replaces the rounded value from the lines. A width of 12.3456789 stands there as
            // 12.345679 and gets its last digits back here.
            this->*named->Field = in.ReadFloat();
            EndLine(in);
        } else {
            EndLine(in);
        }
    }
}

// What the values read decide: the prestress flag, the drawing's extents,
// the outline of an I or H section and the database shape's choice.
void TNonlinearSection::SetReadSection() {
    // Derived from the kind and not stored, so it cannot disagree with the file.
    prestress = KindHasStrands(isection);
    SetLoadedExtents();
    if (HasIH(isection, isteel))
        SetCoordsIHsection();
    if (HasShape(isection, isteel))
        ReadShapeChoice();
}

// The database shape of the file in the shape lists, the property grid and
// the fields; a shape the database does not hold keeps the file's name and
// numbers.
void TNonlinearSection::ReadShapeChoice() {
    // A type without an item in the list gives a negative position, which is raised to 0, so the
    // first item is chosen.
    const int item = std::max(SteelShapeTypeItem(AISCitype), 0);
    const int family = SteelShapeTypeFamily(item);
    Choices.TypeComboBox = item;
    Choices.NameComboBox = AISCiname;
    // The section takes its properties from the grid only if the shape was found; otherwise the
    // numbers just read stay as they are.
    if (FillPropTable(family, AISCiname, Choices.CheckBox7))
        SetPropsAISCsection();
}

void TNonlinearSection::ReadSectionFile(const std::string& path) {
    TWordReader in(path);
    // Starting from a copy of the current section, fields that the file's kind does not mention
    // keep their present values.
    TNonlinearSection read = *this;
    // These three steps depend on each other: the exact block needs the kind, the counts and the
    // sized lists, and the derived values need the final numbers.
    read.ReadSectionLines(in);
    read.ReadExactValues(in);
    read.SetReadSection();
    // The name is set on the copy, so a read that failed earlier leaves the section with its old
    // file name.
    read.filename = path;
    // The grids and the display are also prepared on the copy, before the assignment, so an
    // exception thrown here does not replace the current section either.
    read.FillLoadedGrids();
    read.ShowLoadedSection();
    *this = std::move(read);
}
