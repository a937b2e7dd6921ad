// Loading a nonlinear section record from the Sections table into the engine.
#include "section/MCEngine.h"

#include "platform/Messages.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <algorithm>

// The single engine is owned here. RenewMCEng destroys the engine it holds, so a reference or raw
// pointer kept from an earlier call dangles afterwards.
std::unique_ptr<TMCEng> MCEng;

// Replaces the global engine with a fresh one that knows only its units, section number and name;
// the section's data arrives when GetSectionValues is called on it. The reset comes first so that
// the former engine is gone before the new one is constructed, instead of both existing for a
// moment.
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
    // With 8 rows, a stored count of 12 gives 8 and a count of -1 gives 0, so loops up to the
    // result stay within the table.
    return std::clamp(count, 0, table->RowCount());
}

// Area and coordinates of the bars (or strands) of the record's table in
// tableColumn, as many as count says and the table holds; returns how many.
// With none the arrays stay as they are.
int ReadBars(const TGridTable& record, int tableColumn, int count, std::vector<double>& areas,
             std::vector<double>& x, std::vector<double>& y) {
    const TGridTable* table = record.GetDataValue(tableColumn, 0);
    count = BoundedCount(count, table);
    // Leaving here also avoids using a null table, since BoundedCount gives 0 for one. The arrays
    // may then still hold earlier values, so the returned count, not their size, tells how many
    // entries are valid.
    if (count == 0)
        return 0;
    areas.resize(count);
    x.resize(count);
    y.resize(count);
    for (int i = 0; i < count; ++i) {
        areas[i] = table->GetFloatValue(BarCol::Area, i);
        // The table's Y column becomes the engine's x and its Z column the engine's y. Exchanging
        // the two would turn the bar layout about the diagonal.
        x[i] = table->GetFloatValue(BarCol::YCoord, i);
        y[i] = table->GetFloatValue(BarCol::ZCoord, i);
    }
    return count;
}

// Ascending by selection: the smallest of the rest (the first of equals)
// changes places with the current position.
void SortAscending(std::vector<double>& values) {
    // For 3, 1, 2 the first pass swaps 3 and 1, giving 1, 3, 2, and the second swaps 3 and 2,
    // giving 1, 2, 3. An empty list is left alone.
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

// Puts the centre at the origin and the extreme fibres half the bounding box away: a heightm of 24
// gives yymax 12 and yymin -12. widthm and heightm must therefore be set before the call.
void TMCEng::SetMaxs() {
    xc = 0;
    yc = 0;
    yymax = heightm / 2;
    yymin = -heightm / 2;
    xxmax = widthm / 2;
    xxmin = -widthm / 2;
}

// isteel counts only for the round cased kind; a value stored with another kind has no effect
// here.
bool TMCEng::UsesSteelShape() const {
    return isection == nkSteelShape || (isection == nkRoundCased && isteel == esShape);
}

namespace {

// Reads the record's row 0 as stored: no unit conversion of any value.
struct TRecordReader {
    // Held by reference, so the record table must outlive the reader.
    const TGridTable& Table;
    double F(int column) const { return Table.GetFloatValue(column, 0); }
    int I(int column) const { return Table.GetIntValue(column, 0); }
};

void ReadKindAndGeometry(TMCEng& e, const TRecordReader& r) {
    e.isection = r.I(NLCol::isection);
    e.width = r.F(NLCol::Width);
    e.height = r.F(NLCol::Height);
    e.diameter = r.F(NLCol::Diameter);
    e.voiddiameter = r.F(NLCol::VoidDiameter);
    e.cornerchamfer = r.F(NLCol::CornerChamfer);
    e.webthick = r.F(NLCol::WebThick);
    e.flangethick = r.F(NLCol::FlangeThick);
    e.diametercasing = r.F(NLCol::DiameterCasing);
    e.thicknesscasing = r.F(NLCol::ThicknessCasing);
    e.diametersteel = r.F(NLCol::DiameterSteel);
    e.thicknesssteel = r.F(NLCol::ThicknessSteel);
    e.isteel = r.I(NLCol::isteel);
    e.ihsection = r.I(NLCol::ihsection);
    e.AISCitype = r.I(NLCol::AISCiType);
    e.AISCiname = r.I(NLCol::AISCiName);
    e.AISCname = r.Table.GetStringValue(NLCol::AISCName, 0);
}

void ReadMaterials(TMCEng& e, const TRecordReader& r) {
    e.fcconc = r.F(NLCol::fcConc);
    e.Escasing = r.F(NLCol::EsCasing);
    e.fycasing = r.F(NLCol::fyCasing);
    e.Essteel = r.F(NLCol::EsSteel);
    e.fysteel = r.F(NLCol::fySteel);
    e.Esreinf = r.F(NLCol::Esreinf);
    e.fyreinf = r.F(NLCol::fyreinf);
    e.fystrans = r.F(NLCol::fyftrans);
}

void ReadBarsAndConfinement(TMCEng& e, const TRecordReader& r) {
    e.diamreinf = r.F(NLCol::diamreinf);
    e.coverreinf = r.F(NLCol::coverreinf);
    e.kodeconfined = r.I(NLCol::kodeconfined);
    e.kodespiral = r.I(NLCol::kodespiral);
    e.nreinftrans = r.I(NLCol::nreinftrans);
    e.nreinftransX = r.I(NLCol::nreinftransX);
    e.nreinftransY = r.I(NLCol::nreinftransY);
    e.areareinftrans = r.F(NLCol::Areareinftrans);
    e.diamreinftrans = r.F(NLCol::Diamreinftrans);
    e.spacereinftrans = r.F(NLCol::Spacereinftrans);
    // nreinf becomes the number of bars actually read, which can be lower than the stored count;
    // the three arrays are sized to it unless it is 0.
    e.nreinf = ReadBars(r.Table, NLCol::CoordsReinf, r.I(NLCol::nreinf), e.areabreinf,
                        e.coordxreinf, e.coordyreinf);
}

void ReadStrands(TMCEng& e, const TRecordReader& r) {
    e.kodestrandtype = r.I(NLCol::kodestrandtype);
    e.kodestrand = r.I(NLCol::kodestrand);
    e.areastrand = r.F(NLCol::areastrand);
    e.diamstrand = r.F(NLCol::diamstrand);
    e.fustrand = r.F(NLCol::fustrand);
    e.initforce = r.F(NLCol::initforce);
    e.Esstrand = r.F(NLCol::EsStrand);
    e.nstrand = ReadBars(r.Table, NLCol::CoordsStrand, r.I(NLCol::nstrand), e.areabstrand,
                         e.coordxstrand, e.coordystrand);
}

// The thrusts in ascending order, and the per-thrust results sized to them.
void ReadThrusts(TMCEng& e, const TRecordReader& r) {
    const TGridTable* table = r.Table.GetDataValue(NLCol::Thrusts, 0);
    e.nthrust = BoundedCount(r.I(NLCol::nthrust), table);
    if (e.nthrust == 0)
        return;
    e.thrusts.resize(e.nthrust);
    for (int t = 0; t < e.nthrust; ++t)
        e.thrusts[t] = table->GetFloatValue(0, t);
    // Sorting separates a thrust from its table row: index t now means the t-th smallest thrust,
    // and the result arrays below share that index.
    SortAscending(e.thrusts);
    e.moments.assign(e.nthrust, 0.0);
    e.kodethrust.assign(e.nthrust, 0.0);
    e.maxcomp.assign(e.nthrust, 0.0);
}

void ReadOptions(TMCEng& e, const TRecordReader& r) {
    e.mzkode = r.I(NLCol::mzkode);
    e.mykode = r.I(NLCol::mykode);
    // Only a stored 1 means true; any other number reads as false.
    e.AISCround = r.I(NLCol::AISCRound) == 1;
    e.ifillcore = r.I(NLCol::FillCore);
    e.ismooth = r.I(NLCol::Smooth);
    e.iharden = r.I(NLCol::StrainHardening);
    e.esh = r.F(NLCol::esh);
    e.esu = r.F(NLCol::esu);
    e.fufy = r.F(NLCol::fufy);
    e.iequivEP = r.I(NLCol::EquivElastoplastic);
}

// The bounding box by kind; a database shape sets its own later.
void SetExtents(TMCEng& e) {
    switch (e.isection) {
    case nkRectangularConcrete:
    case nkSteelIH:
        e.widthm = e.width;
        e.heightm = e.height;
        break;
    case nkRoundConcrete:
        e.widthm = e.heightm = e.diameter;
        break;
    case nkRoundCased:
        // The larger diameter wins: 36 with a casing of 37 gives 37, and 36 with a casing of 0
        // stays 36.
        e.widthm = e.heightm = std::max(e.diameter, e.diametercasing);
        break;
    case nkRoundPrestressed:
        e.widthm = e.heightm = e.diameter;
        break;
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        e.widthm = e.heightm = e.width;
        break;
    case nkSteelPipe:
        e.widthm = e.heightm = e.diametersteel;
        break;
    default:
        // Leaves before prestress and the extreme fibres are set, so for these kinds both keep the
        // values they had.
        return;
    }
    // The range test relies on the three prestressed kinds having consecutive numbers, with round
    // first and octagonal last.
    e.prestress = e.isection >= nkRoundPrestressed && e.isection <= nkOctagonalPrestressed;
    e.SetMaxs();
}

} // namespace

// Loads the section at the 1-based position pos. A missing or empty record is reported and returns
// false before any field changes; a failure in the later steel shape step also returns false, but
// with the fields already filled.
bool TMCEng::GetSectionValues(int pos) {
    TGridTable& sections = *MainTables().Sections;
    // The position is tested before the lookup, so 0 or a number past the last row gives a null
    // record. Position 1 reads row 0.
    const TGridTable* record = pos >= 1 && pos <= sections.RowCount()
                                   ? sections.GetDataValue(SectionColumn::Record, pos - 1)
                                   : nullptr;
    if (!record || record->RowCount() < 1) {
        ShowError("Section " + std::to_string(pos) + " has no nonlinear section data");
        return false;
    }
    const TRecordReader r{*record};
    ReadKindAndGeometry(*this, r);
    ReadMaterials(*this, r);
    ReadBarsAndConfinement(*this, r);
    ReadStrands(*this, r);
    ReadThrusts(*this, r);
    ReadOptions(*this, r);
    // Needs the kind and dimensions read above, because the bounding box is built from them.
    SetExtents(*this);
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

// Turns every Exception caught from the two database calls into a message and a false result, so
// the caller needs to test only the return value.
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
    // The family and position found by name replace the stored pair before the shape's properties
    // are set.
    AISCitype = shape->Family;
    AISCiname = shape->Position;
    try {
        SetPropsAISCsection();
    } catch (const Exception& error) {
        ShowError("The steel shape \"" + AISCname + "\" of Section " +
                  std::to_string(sectionnumber) +
                  " has a value that is not a number: " + error.Message());
        return false;
    }
    return true;
}
