#include "section/NonlinearSectionFile.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "section/NonlinearSection.h"
#include "section/SteelShapeLists.h"
#include "tables/WordRead.h"

#include <algorithm>

// The section file holds one nonlinear section: units, kind, the kind's
// dimensions and materials, its bars or strands, its thrusts and the two
// "Run" choices, in the editor's own units. Reading goes into a copy of the
// working copy, which replaces it only when the whole file has been read.

std::string SaveFormat(double Value) {
    std::string text = FloatToTextFixedScientific(Value, 7, 2);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string LongFormat(double Value) {
    return FloatToTextFixedScientific(Value, 14, 4);
}

namespace {

std::string Join(std::initializer_list<std::string> values) {
    std::string line;
    for (const std::string& value : values) {
        if (!line.empty())
            line += ' ';
        line += value;
    }
    return line;
}

std::string I(int value) {
    return IntToText(value);
}

std::string R(double value) {
    return SaveFormat(value);
}

bool HasPipe(int kind, int steel) {
    return kind == nkSteelPipe || (kind == nkRoundCased && steel == esPipe);
}
bool HasIH(int kind, int steel) {
    return kind == nkSteelIH || (kind == nkRoundCased && steel == esIH);
}
bool HasShape(int kind, int steel) {
    return kind == nkSteelShape || (kind == nkRoundCased && steel == esShape);
}
bool HasBars(int kind) {
    return kind >= nkRectangularConcrete && kind <= nkRoundCased;
}
bool HasStrands(int kind) {
    return kind >= nkRoundPrestressed && kind <= nkOctagonalPrestressed;
}

// A count of the file: bounded before anything is sized by it.
int ReadCount(TWordReader& in) {
    const int count = in.ReadInteger();
    if (count < 0 || count > MaxLayoutCount)
        in.RaiseInvalidValue("The count " + IntToText(count) + " is out of range.");
    return count;
}

// The rest of the line after its last expected value is skipped.
void EndLine(TWordReader& in) {
    in.ReadLine();
}

template <typename T, typename... Rest>
void ResizeLists(int n, std::vector<T>& first, Rest&... rest) {
    first.resize(n);
    (rest.resize(n), ...);
}

} // namespace

std::vector<std::string> TNonlinearSection::SectionFileLines() const {
    std::vector<std::string> lines;
    auto add = [&](std::initializer_list<std::string> values) { lines.push_back(Join(values)); };
    add({I(kodeunits)});
    add({I(isection)});
    switch (isection) {
    case nkRectangularConcrete:
        add({R(widthd), R(heightd), R(fcconc)});
        break;
    case nkRoundConcrete:
        add({R(diameter), R(fcconc)});
        break;
    case nkRoundCased:
        add({R(diameter), R(fcconc)});
        add({R(diametercasing), R(thicknesscasing), R(Escasing), R(fycasing)});
        add({I(isteel)});
        break;
    case nkRoundPrestressed:
        add({R(diameter), R(voiddiameter), R(fcconc)});
        break;
    case nkSquarePrestressed:
        add({R(widthd), R(voiddiameter), R(cornerchamfer), R(fcconc)});
        break;
    case nkOctagonalPrestressed:
        add({R(widthd), R(voiddiameter), R(fcconc)});
        break;
    default:
        break;
    }
    if (HasPipe(isection, isteel))
        add({R(diametersteel), R(thicknesssteel), R(Essteel), R(fysteel)});
    if (HasIH(isection, isteel))
        add({R(widthd), R(heightd), R(webthick), R(flangethick), I(ihsection), R(Essteel),
             R(fysteel)});
    if (HasShape(isection, isteel)) {
        add({I(AISCitype), I(AISCiname), R(Essteel), R(fysteel)});
        lines.push_back(AISCname);
    }
    auto positions = [&](int n, const std::vector<double>& x, const std::vector<double>& y) {
        for (int i = 0; i < n; ++i)
            add({R(i < static_cast<int>(x.size()) ? x[i] : 0.0),
                 R(i < static_cast<int>(y.size()) ? y[i] : 0.0)});
    };
    if (HasBars(isection)) {
        add({I(kodereinf), I(kodereinflayout), I(nreinfx), I(nreinfy), I(nreinf)});
        add({R(areareinf), R(diamreinf), R(coverreinf), R(Esreinf), R(fyreinf)});
        add({I(kodeconfined), I(kodespiral), I(kodelegs), I(kodereinftrans), R(areareinftrans),
             R(diamreinftrans), I(nreinftrans), I(nreinftransX), I(nreinftransY),
             R(spacereinftrans), R(fystrans)});
        positions(std::max(nreinf, 0), coordxreinf, coordyreinf);
    }
    if (HasStrands(isection)) {
        add({I(kodestrandtype), I(kodestrand), I(kodestrandlayout), I(nstrandside), I(nstrand)});
        lines.push_back(" " + Join({R(areastrand), R(diamstrand), R(coverstrand), R(fustrand),
                                    R(initforce)}));
        positions(std::max(nstrand, 0), coordxstrand, coordystrand);
    }
    add({I(nthrust), I(kodeforces), I(kodezerovalue), LongFormat(minforce), LongFormat(maxforce)});
    for (int t = 0; t < std::max(nthrust, 0); ++t)
        add({R(t < static_cast<int>(thrusts.size()) ? thrusts[t] : 0.0)});
    lines.push_back(Join({I(mzkode), I(mykode)}) + " ");
    return lines;
}

void TNonlinearSection::SaveFile() const {
    TTextFileWriter file(filename);
    for (const std::string& line : SectionFileLines())
        file.WriteLine(line);
    file.Commit();
}

void TNonlinearSection::ReadSectionLines(TWordReader& in) {
    prestress = false;
    const int units = in.ReadInteger();
    EndLine(in);
    SetUnits(units);
    isection = in.ReadInteger();
    EndLine(in);
    auto reals = [&](std::initializer_list<double*> fields) {
        for (double* field : fields)
            *field = in.ReadFloat();
        EndLine(in);
    };
    auto square = [&](double extent) { widthm = heightm = extent; };
    switch (isection) {
    case nkRectangularConcrete:
        reals({&widthd, &heightd, &fcconc});
        widthm = widthd;
        heightm = heightd;
        break;
    case nkRoundConcrete:
        reals({&diameter, &fcconc});
        square(diameter);
        break;
    case nkRoundCased:
        reals({&diameter, &fcconc});
        reals({&diametercasing, &thicknesscasing, &Escasing, &fycasing});
        square(std::max(diameter, diametercasing));
        isteel = in.ReadInteger();
        EndLine(in);
        break;
    case nkRoundPrestressed:
        reals({&diameter, &voiddiameter, &fcconc});
        square(diameter);
        prestress = true;
        break;
    case nkSquarePrestressed:
        reals({&widthd, &voiddiameter, &cornerchamfer, &fcconc});
        square(widthd);
        prestress = true;
        break;
    case nkOctagonalPrestressed:
        reals({&widthd, &voiddiameter, &fcconc});
        square(widthd);
        prestress = true;
        break;
    default:
        break;
    }
    if (HasBars(isection) || HasStrands(isection))
        SetMaxs();
    if (HasPipe(isection, isteel)) {
        reals({&diametersteel, &thicknesssteel, &Essteel, &fysteel});
        if (isection == nkSteelPipe) {
            square(diametersteel);
            SetMaxs();
        }
    }
    if (HasIH(isection, isteel)) {
        widthd = in.ReadFloat();
        heightd = in.ReadFloat();
        webthick = in.ReadFloat();
        flangethick = in.ReadFloat();
        ihsection = in.ReadInteger();
        Essteel = in.ReadFloat();
        fysteel = in.ReadFloat();
        EndLine(in);
        SetCoordsIHsection();
        if (isection == nkSteelIH) {
            widthm = widthd;
            heightm = heightd;
            SetMaxs();
        }
    }
    if (HasShape(isection, isteel)) {
        AISCitype = in.ReadInteger();
        AISCiname = in.ReadInteger();
        Essteel = in.ReadFloat();
        fysteel = in.ReadFloat();
        EndLine(in);
        AISCname = std::string(TrimBlanks(in.ReadLine()));
        ReadShapeChoice();
    }
    if (HasBars(isection)) {
        kodereinf = in.ReadInteger();
        kodereinflayout = in.ReadInteger();
        nreinfx = in.ReadInteger();
        nreinfy = in.ReadInteger();
        nreinf = ReadCount(in);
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
        // The file gives every bar the size of the bar block.
        indexreinf.assign(nreinf, kodereinf);
        areabreinf.assign(nreinf, areareinf);
        diambreinf.assign(nreinf, diamreinf);
        ResizeLists(nreinf, coordxreinf, coordyreinf);
        for (int i = 0; i < nreinf; ++i)
            reals({&coordxreinf[i], &coordyreinf[i]});
    }
    if (HasStrands(isection)) {
        kodestrandtype = in.ReadInteger();
        kodestrand = in.ReadInteger();
        kodestrandlayout = in.ReadInteger();
        nstrandside = in.ReadInteger();
        nstrand = ReadCount(in);
        EndLine(in);
        reals({&areastrand, &diamstrand, &coverstrand, &fustrand, &initforce});
        indexstrand.assign(nstrand, kodestrand);
        areabstrand.assign(nstrand, areastrand);
        diambstrand.assign(nstrand, diamstrand);
        ResizeLists(nstrand, coordxstrand, coordystrand);
        for (int i = 0; i < nstrand; ++i)
            reals({&coordxstrand[i], &coordystrand[i]});
    }
    nthrust = ReadCount(in);
    kodeforces = in.ReadInteger();
    kodezerovalue = in.ReadInteger();
    minforce = in.ReadFloat();
    maxforce = in.ReadFloat();
    EndLine(in);
    thrusts.assign(nthrust, 0.0);
    moments.assign(nthrust, 0.0);
    kodethrust.assign(nthrust, 0.0);
    maxcomp.assign(nthrust, 0.0);
    for (int t = 0; t < nthrust; ++t)
        reals({&thrusts[t]});
    mypkode = 0;
    mzkode = in.ReadInteger();
    mykode = in.ReadInteger();
}

// The database shape of the file in the shape lists, the property grid and
// the fields; a shape the database does not hold keeps the file's name and
// numbers.
void TNonlinearSection::ReadShapeChoice() {
    const int item = std::max(SteelShapeTypeItem(AISCitype), 0);
    const int family = SteelShapeTypeFamily(item);
    Choices.TypeComboBox = item;
    Choices.NameComboBox = AISCiname;
    if (FillPropTable(family, AISCiname, Choices.CheckBox7))
        SetPropsAISCsection();
}

void TNonlinearSection::ReadSectionFile(const std::string& path) {
    TWordReader in(path);
    TNonlinearSection read = *this;
    read.ReadSectionLines(in);
    read.filename = path;
    read.FillLoadedGrids();
    read.ShowLoadedSection();
    *this = std::move(read);
}
