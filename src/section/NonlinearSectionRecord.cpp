// Loading a nonlinear section record from the Sections table into the engine.
#include "section/MCEngine.h"

#include "platform/Messages.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <algorithm>

std::unique_ptr<TMCEng> MCEng;

TMCEng& RenewMCEng(int kodeunits, int sectionnumber, const std::string& sectionname) {
    MCEng.reset();
    MCEng = std::make_unique<TMCEng>();
    MCEng->kodeunits = kodeunits;
    MCEng->sectionnumber = sectionnumber;
    MCEng->sectionname = sectionname;
    return *MCEng;
}

namespace {

// The rows of a nested table that a count may use: the count bounded by the
// rows present (no table: none).
int BoundedCount(int count, const TGridTable* table) {
    if (!table)
        return 0;
    return std::clamp(count, 0, table->RowCount());
}

// Area and coordinates of the first count rows of a bar or strand table.
void ReadBars(const TGridTable& table, int count, std::vector<double>& areas,
              std::vector<double>& x, std::vector<double>& y) {
    areas.resize(count);
    x.resize(count);
    y.resize(count);
    for (int i = 0; i < count; ++i) {
        areas[i] = table.GetFloatValue(BarCol::Area, i);
        x[i] = table.GetFloatValue(BarCol::YCoord, i);
        y[i] = table.GetFloatValue(BarCol::ZCoord, i);
    }
}

// Ascending by selection: the smallest of the rest (the first of equals)
// changes places with the current position.
void SortAscending(std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (values[j] < values[smallest])
                smallest = j;
        if (smallest != i)
            std::swap(values[i], values[smallest]);
    }
}

} // namespace

void TMCEng::SetMaxs() {
    xc = 0;
    yc = 0;
    yymax = heightm / 2;
    yymin = -heightm / 2;
    xxmax = widthm / 2;
    xxmin = -widthm / 2;
}

bool TMCEng::UsesSteelShape() const {
    return isection == nkSteelShape || (isection == nkRoundCased && isteel == esShape);
}

bool TMCEng::GetSectionValues(int pos) {
    TGridTable& sections = *MainTables().Sections;
    const TGridTable* found = pos >= 1 && pos <= sections.RowCount()
                                  ? sections.GetDataValue(SectCol::Record, pos - 1)
                                  : nullptr;
    if (!found || found->RowCount() < 1) {
        ShowError("Section " + std::to_string(pos) + " has no nonlinear section data");
        return false;
    }
    const TGridTable& r = *found;
    auto F = [&r](int column) { return r.GetFloatValue(column, 0); };
    auto I = [&r](int column) { return r.GetIntValue(column, 0); };

    isection = I(NLCol::isection);
    width = F(NLCol::Width);
    height = F(NLCol::Height);
    diameter = F(NLCol::Diameter);
    voiddiameter = F(NLCol::VoidDiameter);
    cornerchamfer = F(NLCol::CornerChamfer);
    webthick = F(NLCol::WebThick);
    flangethick = F(NLCol::FlangeThick);
    diametercasing = F(NLCol::DiameterCasing);
    thicknesscasing = F(NLCol::ThicknessCasing);
    diametersteel = F(NLCol::DiameterSteel);
    thicknesssteel = F(NLCol::ThicknessSteel);
    fcconc = F(NLCol::fcConc);
    Escasing = F(NLCol::EsCasing);
    fycasing = F(NLCol::fyCasing);
    Essteel = F(NLCol::EsSteel);
    fysteel = F(NLCol::fySteel);
    isteel = I(NLCol::isteel);
    ihsection = I(NLCol::ihsection);
    AISCitype = I(NLCol::AISCiType);
    AISCiname = I(NLCol::AISCiName);
    AISCname = r.GetStringValue(NLCol::AISCName, 0);
    nreinf = I(NLCol::nreinf);
    diamreinf = F(NLCol::diamreinf);
    coverreinf = F(NLCol::coverreinf);
    Esreinf = F(NLCol::Esreinf);
    fyreinf = F(NLCol::fyreinf);
    kodeconfined = I(NLCol::kodeconfined);
    kodespiral = I(NLCol::kodespiral);
    nreinftrans = I(NLCol::nreinftrans);
    nreinftransX = I(NLCol::nreinftransX);
    nreinftransY = I(NLCol::nreinftransY);
    areareinftrans = F(NLCol::Areareinftrans);
    diamreinftrans = F(NLCol::Diamreinftrans);
    spacereinftrans = F(NLCol::Spacereinftrans);
    fystrans = F(NLCol::fyftrans);

    const TGridTable* bars = r.GetDataValue(NLCol::CoordsReinf, 0);
    nreinf = BoundedCount(nreinf, bars);
    if (nreinf > 0)
        ReadBars(*bars, nreinf, areabreinf, coordxreinf, coordyreinf);

    kodestrandtype = I(NLCol::kodestrandtype);
    kodestrand = I(NLCol::kodestrand);
    nstrand = I(NLCol::nstrand);
    areastrand = F(NLCol::areastrand);
    diamstrand = F(NLCol::diamstrand);
    fustrand = F(NLCol::fustrand);
    initforce = F(NLCol::initforce);
    Esstrand = F(NLCol::EsStrand);

    const TGridTable* strands = r.GetDataValue(NLCol::CoordsStrand, 0);
    nstrand = BoundedCount(nstrand, strands);
    if (nstrand > 0)
        ReadBars(*strands, nstrand, areabstrand, coordxstrand, coordystrand);

    const TGridTable* thrustTable = r.GetDataValue(NLCol::Thrusts, 0);
    nthrust = BoundedCount(I(NLCol::nthrust), thrustTable);
    if (nthrust > 0) {
        thrusts.resize(nthrust);
        for (int t = 0; t < nthrust; ++t)
            thrusts[t] = thrustTable->GetFloatValue(0, t);
        SortAscending(thrusts);
        moments.assign(nthrust, 0.0);
        kodethrust.assign(nthrust, 0.0);
        maxcomp.assign(nthrust, 0.0);
    }

    mzkode = I(NLCol::mzkode);
    mykode = I(NLCol::mykode);
    AISCround = I(NLCol::AISCRound) == 1;
    ifillcore = I(NLCol::FillCore);
    ismooth = I(NLCol::Smooth);
    iharden = I(NLCol::StrainHardening);
    esh = F(NLCol::esh);
    esu = F(NLCol::esu);
    fufy = F(NLCol::fufy);
    iequivEP = I(NLCol::EquivElastoplastic);

    switch (isection) {
    case nkRectangularConcrete:
        widthm = width;
        heightm = height;
        SetMaxs();
        break;
    case nkRoundConcrete:
        widthm = heightm = diameter;
        SetMaxs();
        break;
    case nkRoundCased:
        widthm = heightm = std::max(diameter, diametercasing);
        SetMaxs();
        break;
    case nkRoundPrestressed:
        widthm = heightm = diameter;
        prestress = true;
        SetMaxs();
        break;
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        widthm = heightm = width;
        prestress = true;
        SetMaxs();
        break;
    case nkSteelPipe:
        widthm = heightm = diametersteel;
        SetMaxs();
        break;
    case nkSteelIH:
        widthm = width;
        heightm = height;
        SetMaxs();
        break;
    default:
        break;
    }
    if (isection == nkSteelIH || (isection == nkRoundCased && isteel == esIH)) {
        if (ihsection != 0)
            SetCoordsHsection();
        else
            SetCoordsIsection();
    }
    if (UsesSteelShape())
        return LoadSteelShape();
    return true;
}

bool TMCEng::LoadSteelShape() {
    try {
        ReadAISCProperties();
    } catch (const Exception& error) {
        ShowError(error.Message());
        return false;
    }
    // Older files were made with an earlier edition of the database, whose
    // family and position may name another shape: the stored name decides.
    const auto shape = AISCDatabase.Find(AISCname);
    if (!shape) {
        ShowError("The steel shape \"" + AISCname + "\" of Section " +
                  std::to_string(sectionnumber) +
                  " is not in the steel-shape database\rPlease choose a shape of the database");
        return false;
    }
    AISCitype = shape->Family;
    AISCiname = shape->Position;
    try {
        SetPropsAISCsection();
    } catch (const Exception& error) {
        ShowError("The steel shape \"" + AISCname + "\" of Section " +
                  std::to_string(sectionnumber) + " has a value that is not a number: " +
                  error.Message());
        return false;
    }
    return true;
}
