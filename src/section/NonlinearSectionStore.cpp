// The nonlinear section editor's way between the model and its working copy:
// the preparation when it is activated, the loading of a Sections row, the
// storing and the change detection. The record and the row hold stored units;
// in an English model that shows forces in kips the working copy holds every
// force-bearing value divided by 1000.
#include "section/NonlinearSection.h"

#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/SectionParams.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "section/NonlinearSectionColumns.h"
#include "section/NonlinearSectionUnits.h"
#include "section/SteelShapeLists.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <functional>

namespace {

using S = TNonlinearSection;

// A record column and the working field it holds. Kips marks the
// force-bearing values shown in kips.
struct TFloatField {
    int Column;
    // A pointer to member, so that one table row serves GetSectionValues, AssignSectionValues and
    // CheckChanged. A field added to a table is thereby loaded, stored and compared alike.
    double S::*Field;
    // Has an effect only when the model shows kips as well. Changing it changes the meaning of the
    // value in all three directions at once.
    bool Kips;
};
struct TIntField {
    int Column;
    int S::*Field;
};

// Every record column the editor loads and stores, but the name (21), the
// round-shape flag (65) and the nested tables. Columns 43, 54 and 73 are
// never written.
const TFloatField kRecordFloats[] = {
    {NLCol::Width, &S::widthd, false},
    {NLCol::Height, &S::heightd, false},
    {NLCol::Diameter, &S::diameter, false},
    {NLCol::VoidDiameter, &S::voiddiameter, false},
    {NLCol::CornerChamfer, &S::cornerchamfer, false},
    {NLCol::WebThick, &S::webthick, false},
    {NLCol::FlangeThick, &S::flangethick, false},
    {NLCol::DiameterCasing, &S::diametercasing, false},
    {NLCol::ThicknessCasing, &S::thicknesscasing, false},
    {NLCol::DiameterSteel, &S::diametersteel, false},
    {NLCol::ThicknessSteel, &S::thicknesssteel, false},
    {NLCol::fcConc, &S::fcconc, true},
    {NLCol::EsCasing, &S::Escasing, true},
    {NLCol::fyCasing, &S::fycasing, true},
    {NLCol::EsSteel, &S::Essteel, true},
    {NLCol::fySteel, &S::fysteel, true},
    {NLCol::areareinf, &S::areareinf, false},
    {NLCol::diamreinf, &S::diamreinf, false},
    {NLCol::coverreinf, &S::coverreinf, false},
    {NLCol::Esreinf, &S::Esreinf, true},
    {NLCol::fyreinf, &S::fyreinf, true},
    {NLCol::Areareinftrans, &S::areareinftrans, false},
    {NLCol::Diamreinftrans, &S::diamreinftrans, false},
    {NLCol::Spacereinftrans, &S::spacereinftrans, false},
    {NLCol::fyftrans, &S::fystrans, true},
    {NLCol::areastrand, &S::areastrand, false},
    {NLCol::diamstrand, &S::diamstrand, false},
    {NLCol::coverstrand, &S::coverstrand, false},
    {NLCol::fustrand, &S::fustrand, true},
    {NLCol::initforce, &S::initforce, true},
    {NLCol::minforce, &S::minforce, true},
    {NLCol::maxforce, &S::maxforce, true},
    {NLCol::esh, &S::esh, false},
    {NLCol::esu, &S::esu, false},
    {NLCol::fufy, &S::fufy, false},
    {NLCol::PressForce, &S::pressforce, true},
    {NLCol::FractionOfLosses, &S::fraclosses, false},
    {NLCol::EsStrand, &S::Esstrand, true},
};

// Holds the counts nreinf, nstrand and nthrust too, which must be loaded before the nested lists
// they bound.
const TIntField kRecordInts[] = {
    {NLCol::isection, &S::isection},
    {NLCol::isteel, &S::isteel},
    {NLCol::ihsection, &S::ihsection},
    {NLCol::AISCiType, &S::AISCitype},
    {NLCol::AISCiName, &S::AISCiname},
    {NLCol::kodereinf, &S::kodereinf},
    {NLCol::kodereinflayout, &S::kodereinflayout},
    {NLCol::nreinfX, &S::nreinfx},
    {NLCol::nreinfY, &S::nreinfy},
    {NLCol::nreinf, &S::nreinf},
    {NLCol::kodeconfined, &S::kodeconfined},
    {NLCol::kodespiral, &S::kodespiral},
    {NLCol::kodelegs, &S::kodelegs},
    {NLCol::kodereinftrans, &S::kodereinftrans},
    {NLCol::nreinftrans, &S::nreinftrans},
    {NLCol::nreinftransX, &S::nreinftransX},
    {NLCol::nreinftransY, &S::nreinftransY},
    {NLCol::kodestrandtype, &S::kodestrandtype},
    {NLCol::kodestrand, &S::kodestrand},
    {NLCol::kodestrandlayout, &S::kodestrandlayout},
    {NLCol::nstrandside, &S::nstrandside},
    {NLCol::nstrand, &S::nstrand},
    {NLCol::nthrust, &S::nthrust},
    {NLCol::kodeforces, &S::kodeforces},
    {NLCol::kodezerovalue, &S::kodezerovalue},
    {NLCol::mzkode, &S::mzkode},
    {NLCol::mykode, &S::mykode},
    {NLCol::IndexZZ, &S::EIzzIndex},
    {NLCol::IndexYY, &S::EIyyIndex},
    {NLCol::FillCore, &S::ifillcore},
    {NLCol::Smooth, &S::ismooth},
    {NLCol::StrainHardening, &S::iharden},
    {NLCol::rotate, &S::AISCrotate},
    {NLCol::EquivElastoplastic, &S::iequivEP},
};

// The equivalent elastic values of the Sections row.
const TFloatField kRowFloats[] = {
    {SectionColumn::Diameter, &S::EqDiam, false},
    {SectionColumn::Area, &S::EqArea, false},
    {SectionColumn::Perimeter, &S::EqPerim, false},
    {SectionColumn::GJ, &S::GJValue, true},
    {SectionColumn::InertiaZZ, &S::IzzValue, false},
    {SectionColumn::InertiaYY, &S::IyyValue, false},
    {SectionColumn::Young, &S::EValue, true},
    {SectionColumn::BendingMoment, &S::BendingCap, true},
    {SectionColumn::ShearCapacity, &S::ShearCap, true},
    {SectionColumn::MomentCapacityYY, &S::BendingCapyy, true},
    {SectionColumn::ShearCapacityZ, &S::ShearCapz, true},
};

TGridTable& Sections() {
    // Looked up at each call rather than kept, so the helpers work on the table the model has at
    // that moment.
    return *MainTables().Sections;
}

bool IsSection(int pos) {
    // Section positions count from 1 while table rows count from 0: section 1 is row 0, and
    // position 0 or one past the row count is no section.
    return pos >= 1 && pos <= Sections().RowCount();
}

// Gives null for a position out of range, a row without a record and a record without rows, so
// callers may read row 0 once the pointer is tested. On null, loading leaves the working copy
// alone, storing writes nothing and CheckChanged reports no change.
TGridTable* RecordOf(int pos) {
    if (!IsSection(pos))
        return nullptr;
    TGridTable* record = Sections().GetDataValue(SectionColumn::Record, pos - 1);
    return record && record->RowCount() > 0 ? record : nullptr;
}

// A stored value as the working copy shows it, and back.
double Shown(double stored, bool kips, bool inKips) {
    // Both flags are needed: a force stored as 250000 shows as 250 in a kips model, while a width,
    // or any value in another model, passes unchanged.
    return kips && inKips ? KipsFromPounds(stored) : stored;
}
double Stored(double shown, bool kips, bool inKips) {
    return kips && inKips ? PoundsFromKips(shown) : shown;
}

// The rows of a nested table that a count may use.
int UsableRows(int count, const TGridTable* table) {
    // A count of 12 with 8 rows gives 8; a negative count or a missing table gives 0, so loops and
    // resizes never see a negative number.
    return table ? std::clamp(count, 0, table->RowCount()) : 0;
}

// A bar or strand list of the working copy.
struct TBarArrays {
    // References to the working copy's own vectors: resizing or filling them through this struct
    // changes the section directly.
    std::vector<int>& Index;
    std::vector<double>& Area;
    std::vector<double>& Diam;
    std::vector<double>& X;
    std::vector<double>& Y;
};

// Reads count bars (as many as the table holds); none leaves the arrays.
int ReadBarTable(const TGridTable* table, int count, const TBarArrays& bars) {
    count = UsableRows(count, table);
    if (count == 0)
        return 0;
    // All five lists get the same length before the loop, which writes by index and would
    // otherwise run past a shorter one.
    for (auto* a : {&bars.Area, &bars.Diam, &bars.X, &bars.Y})
        a->resize(count);
    bars.Index.resize(count);
    for (int i = 0; i < count; ++i) {
        bars.Index[i] = table->GetIntValue(BarCol::Bar, i);
        bars.Area[i] = table->GetFloatValue(BarCol::Area, i);
        // The table's Y and Z coordinate columns are the section's x and y. WriteBarTable and
        // SameBars use the same pairing, and the three have to stay in step.
        bars.X[i] = table->GetFloatValue(BarCol::YCoord, i);
        bars.Y[i] = table->GetFloatValue(BarCol::ZCoord, i);
        bars.Diam[i] = table->GetFloatValue(BarCol::Diam, i);
    }
    // The bounded count, which the caller puts back in nreinf or nstrand. If it is lower than the
    // count in the record, CheckChanged later finds the two different.
    return count;
}

// The value of array a at i, 0 past its end (a count that outgrew its list).
template <typename T> T At(const std::vector<T>& a, int i) {
    // Guards the upper end only; the callers' indices start at 0.
    return i < static_cast<int>(a.size()) ? a[i] : T{};
}

void WriteBarTable(TGridTable* table, int count, const std::vector<int>& index,
                   const std::vector<double>& area, const std::vector<double>& diam,
                   const std::vector<double>& x, const std::vector<double>& y) {
    if (!table)
        return;
    count = std::max(count, 0);
    // Sets the row count first, so rows beyond it are dropped. With a count of 10 and lists of 8,
    // the last two rows are written as zeros.
    table->SetRowCount(count);
    for (int i = 0; i < count; ++i) {
        table->SetIntValue(BarCol::Bar, i, At(index, i));
        table->SetFloatValue(BarCol::Area, i, At(area, i));
        table->SetFloatValue(BarCol::YCoord, i, At(x, i));
        table->SetFloatValue(BarCol::ZCoord, i, At(y, i));
        table->SetFloatValue(BarCol::Diam, i, At(diam, i));
    }
}

bool SameBars(const TGridTable* table, int count, const std::vector<int>& index,
              const std::vector<double>& area, const std::vector<double>& diam,
              const std::vector<double>& x, const std::vector<double>& y) {
    // Rows past the count are no part of the section (the file holds count
    // rows); storing drops them.
    if (!table || table->RowCount() < count)
        return false;
    // Compares exactly, without a tolerance: the values are copied between table and lists
    // unconverted, so an unedited bar matches to the last bit.
    for (int i = 0; i < count; ++i) {
        if (table->GetIntValue(BarCol::Bar, i) != At(index, i) ||
            table->GetFloatValue(BarCol::Area, i) != At(area, i) ||
            table->GetFloatValue(BarCol::Diam, i) != At(diam, i) ||
            table->GetFloatValue(BarCol::YCoord, i) != At(x, i) ||
            table->GetFloatValue(BarCol::ZCoord, i) != At(y, i))
            return false;
    }
    return true;
}

// Rows 1 to count of a grid numbered, with the values of the columns.
void FillRows(TTextGrid& grid, int count, const std::vector<const std::vector<double>*>& columns) {
    // Row 0 is kept for the headings and column 0 for the row number, so 3 bars need 4 rows and
    // the first value column is column 1.
    grid.SetRowCount(std::max(count, 0) + 1);
    for (int i = 0; i < count; ++i) {
        grid.SetCell(0, i + 1, std::to_string(i + 1));
        for (std::size_t c = 0; c < columns.size(); ++c)
            grid.SetCell(static_cast<int>(c) + 1, i + 1,
                         FloatToTextGeneral(At(*columns[c], i), 15,
                                            UserNumberFormat().DecimalSeparator));
    }
}

} // namespace

// ---- Activation ----

std::string TNonlinearSection::Caption() const {
    return "Section: " + std::to_string(sectionnumber) + " (" + sectionname + ")";
}

void TNonlinearSection::PrepareActivation() {
    filename = "Section" + std::to_string(sectionnumber);
    ishow = 1;
    prestress = false;
    kodeunits = 1;
    SetActivationHeadings();
    CopySources = NonlinearCopySources(sectionnumber);
    AISCDatabase.ReadAISCProperties();
    SetUnits(SIModel() ? 2 : 1);
    // The units and the shape database have to be in place before GetSectionValues, which may look
    // up a steel shape and read its dimensions in kodeunits.
    kodeunits = SIModel() ? 2 : 1;
    kodeunitsoutput = kodeunits;
    AutoBoxes = {};
    GetSectionValues(sectionnumber);
}

// ---- Loading ----

void TNonlinearSection::GetSectionValues(int pos) {
    // Without a usable record the working copy keeps whatever it held before; nothing is reset to
    // defaults.
    const TGridTable* record = RecordOf(pos);
    if (!record)
        return;
    // Taken once for the whole load, so that all force-bearing values are converted by the same
    // rule.
    const bool kips = KipsLoad();
    for (const TFloatField& f : kRecordFloats)
        this->*f.Field = Shown(record->GetFloatValue(f.Column, 0), kips, f.Kips);
    for (const TIntField& f : kRecordInts)
        this->*f.Field = record->GetIntValue(f.Column, 0);
    AISCname = record->GetStringValue(NLCol::AISCName, 0);
    AISCround = record->GetIntValue(NLCol::AISCRound, 0) == 1;

    // A count larger than its list (a damaged record) is bounded by the rows
    // the list holds, as the engine bounds it, rather than read past its end.
    nreinf = ReadBarTable(record->GetDataValue(NLCol::CoordsReinf, 0), nreinf,
                          {indexreinf, areabreinf, diambreinf, coordxreinf, coordyreinf});
    nstrand = ReadBarTable(record->GetDataValue(NLCol::CoordsStrand, 0), nstrand,
                           {indexstrand, areabstrand, diambstrand, coordxstrand, coordystrand});

    const TGridTable* thrustTable = record->GetDataValue(NLCol::Thrusts, 0);
    nthrust = UsableRows(nthrust, thrustTable);
    thrusts.assign(nthrust, 0.0);
    // The thrusts are forces throughout, hence the fixed true; only the model's setting decides
    // whether they are divided.
    for (int t = 0; t < nthrust; ++t)
        thrusts[t] = Shown(thrustTable->GetFloatValue(0, t), kips, true);
    // These lists run parallel to the thrusts. Assigning zeros gives them the new length and
    // removes values left from a section loaded earlier.
    moments.assign(nthrust, 0.0);
    kodethrust.assign(nthrust, 0.0);
    maxcomp.assign(nthrust, 0.0);

    const TGridTable& sections = Sections();
    for (const TFloatField& f : kRowFloats)
        this->*f.Field = Shown(sections.GetFloatValue(f.Column, pos - 1), kips, f.Kips);

    // The extents come before the steel shape: SetMaxs clears xc and yc, and in the other order it
    // would wipe the offsets that SetPropsAISCsection gives a shape embedded in a cased section.
    SetLoadedExtents();
    LoadSteelShapeChoice();
    // Overrides the two codes just read from the record. A record that holds other values
    // therefore compares as changed in CheckChanged.
    mzkode = 1;
    mykode = ThreeDimensional() ? 1 : 0;
    FillLoadedGrids();
}

void TNonlinearSection::SetLoadedExtents() {
    switch (isection) {
    case nkRectangularConcrete:
    case nkSteelIH:
        widthm = widthd;
        heightm = heightd;
        break;
    case nkRoundConcrete:
    case nkRoundPrestressed:
        widthm = heightm = diameter;
        break;
    case nkRoundCased:
        // The larger of the two governs: a core of 24 in a casing of 25 gives extents of -12.5 to
        // 12.5.
        widthm = heightm = std::max(diameter, diametercasing);
        break;
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        widthm = heightm = widthd;
        break;
    case nkSteelPipe:
        widthm = heightm = diametersteel;
        break;
    default:
        // A database shape gets its extents from SetPropsAISCsection instead. For it and for
        // unknown kinds, prestress and the current extents are left as they are.
        return;
    }
    // Depends on the order of the enumerators: the prestressed kinds must stay next to each other,
    // with no other kind between the first and the last.
    prestress = isection >= nkRoundPrestressed && isection <= nkOctagonalPrestressed;
    SetMaxs();
}

// The database shape of kind 9, or of kind 3 with a shape embedded: the
// lists show it, the grid lists its properties, the fields take its
// dimensions. A stored shape the database does not hold leaves no name
// chosen and the stored dimensions as they are.
void TNonlinearSection::LoadSteelShapeChoice() {
    if (!(isection == nkSteelShape || (isection == nkRoundCased && isteel == esShape)))
        return;
    Choices.TypeComboBox = SteelShapeTypeItem(AISCitype);
    // Goes from the stored type to the list item and back to a family. A type the list does not
    // offer fails to come back as itself, and the test below then stops before any dimension is
    // replaced.
    const int family = SteelShapeTypeFamily(Choices.TypeComboBox);
    Choices.NameComboBox = StoredSteelShapePosition(AISCDatabase, family, AISCiname, AISCname);
    Choices.CheckBox7 = AISCrotate == 1;
    if (Choices.NameComboBox < 0 || family != AISCitype)
        return;
    // The position found may differ from the stored one, since the search is given the stored name
    // as well. From here on the working copy uses the found position, and CheckChanged sees the
    // record as different if the two disagree.
    AISCiname = Choices.NameComboBox;
    // Done first because it reports an unreadable shape by returning false, whereas
    // SetPropsAISCsection throws.
    if (!FillPropTable(family, AISCiname, Choices.CheckBox7))
        return;
    try {
        SetPropsAISCsection();
    } catch (const Exception&) {
        // FillPropTable has read the same record: nothing is left to fail.
    }
}

void TNonlinearSection::FillLoadedGrids() {
    FillRows(StrandGrid, nstrand, {&coordxstrand, &coordystrand});
    FillRows(ReinfGrid, nreinf, {&coordxreinf, &coordyreinf});
    FillRows(ThrustGrid, nthrust, {&thrusts});
    TGridTable& coords = *MainTables().BarAreaCoordsChart;
    // The chart belongs to the main tables, not to the section record, so filling it does not
    // alter the stored section.
    WriteBarTable(&coords, nreinf, indexreinf, areabreinf, diambreinf, coordxreinf, coordyreinf);
}

// ---- Storing ----

void TNonlinearSection::AssignSectionValues(int pos) const {
    TGridTable* record = RecordOf(pos);
    if (!record)
        return;
    TGridTable& sections = Sections();
    const int row = pos - 1;
    const bool kips = KipsLoad();
    // Marks the row as nonlinear. CheckChanged treats a row without this mark as changed before
    // comparing any value.
    sections.SetIntValue(SectionColumn::Nonlinear, row, 1);
    for (const TFloatField& f : kRecordFloats)
        record->SetFloatValue(f.Column, 0, Stored(this->*f.Field, kips, f.Kips));
    for (const TIntField& f : kRecordInts)
        record->SetIntValue(f.Column, 0, this->*f.Field);
    record->SetStringValue(NLCol::AISCName, 0, AISCname);
    record->SetIntValue(NLCol::AISCRound, 0, AISCround ? 1 : 0);
    WriteBarTable(record->GetDataValue(NLCol::CoordsReinf, 0), nreinf, indexreinf, areabreinf,
                  diambreinf, coordxreinf, coordyreinf);
    WriteBarTable(record->GetDataValue(NLCol::CoordsStrand, 0), nstrand, indexstrand,
                  areabstrand, diambstrand, coordxstrand, coordystrand);
    if (TGridTable* table = record->GetDataValue(NLCol::Thrusts, 0)) {
        // A negative count stores an empty list, and thrusts missing from a list shorter than the
        // count are stored as 0.
        const int n = std::max(nthrust, 0);
        table->SetRowCount(n);
        for (int t = 0; t < n; ++t)
            table->SetFloatValue(0, t, Stored(At(thrusts, t), kips, true));
    }
    for (const TFloatField& f : kRowFloats)
        sections.SetFloatValue(f.Column, row, Stored(this->*f.Field, kips, f.Kips));
    sections.SetIntValue(SectionColumn::Tapered, row, 0);
    // Must come last: for some kinds it takes the row's diameter and modulus from the record, so
    // the record has to be complete, and its results have to replace the equivalent values written
    // by the loop above.
    AdjustSectionParams(pos);
}

// ---- Change detection ----

bool TNonlinearSection::CheckData(bool value) {
    // Only raises the model's flag and never clears it, so a comparison that finds no difference
    // cannot hide an earlier change.
    if (value)
        MainServices().SetDataChanged(true);
    return value;
}

// The diameter and the modulus of the row that storing takes from the record
// (AdjustSectionParams) rather than from the equivalent values.
bool TNonlinearSection::RowValueFromRecord(int column) const {
    // Columns named here are left out of the comparison in CheckChanged. The row's value then
    // legitimately differs from EqDiam or EValue right after storing, and comparing it would
    // report a change that nobody made.
    if (column == SectionColumn::Diameter)
        return isection == nkRoundConcrete || isection == nkRoundCased ||
               isection == nkRoundPrestressed || isection == nkSteelPipe ||
               (isection == nkSteelShape && AISCround);
    if (column == SectionColumn::Young)
        return isection == nkSteelShape || (isection == nkSteelIH && (ihsection == 0 || ihsection == 1));
    return false;
}

bool TNonlinearSection::CheckChanged(int pos) const {
    // False here does not mean that the section is unchanged, only that the model is already
    // marked and the comparison can be skipped.
    if (MainServices().DataChanged())
        return false;
    const TGridTable* record = RecordOf(pos);
    if (!record)
        return false;
    const TGridTable& sections = Sections();
    const int row = pos - 1;
    if (sections.GetIntValue(SectionColumn::Nonlinear, row) != 1)
        return CheckData(true);
    const bool kips = KipsLoad();
    auto differs = [&] {
        // Converts the stored value just as loading did instead of converting the field back. The
        // same operation on the same number gives the same result, so the exact comparison is not
        // upset by the rounding of a division and multiplication.
        for (const TFloatField& f : kRecordFloats)
            if (Shown(record->GetFloatValue(f.Column, 0), kips, f.Kips) != this->*f.Field)
                return true;
        for (const TIntField& f : kRecordInts)
            if (record->GetIntValue(f.Column, 0) != this->*f.Field)
                return true;
        if (record->GetStringValue(NLCol::AISCName, 0) != AISCname ||
            (record->GetIntValue(NLCol::AISCRound, 0) == 1) != AISCround)
            return true;
        if (!SameBars(record->GetDataValue(NLCol::CoordsReinf, 0), nreinf, indexreinf, areabreinf,
                      diambreinf, coordxreinf, coordyreinf) ||
            !SameBars(record->GetDataValue(NLCol::CoordsStrand, 0), nstrand, indexstrand,
                      areabstrand, diambstrand, coordxstrand, coordystrand))
            return true;
        const TGridTable* table = record->GetDataValue(NLCol::Thrusts, 0);
        // As with the bars, surplus rows in the table are no difference, but a missing or shorter
        // table is one; the test also keeps the loop within the table's rows.
        if (!table || table->RowCount() < nthrust)
            return true;
        for (int t = 0; t < nthrust; ++t)
            if (Shown(table->GetFloatValue(0, t), kips, true) != At(thrusts, t))
                return true;
        for (const TFloatField& f : kRowFloats)
            if (!RowValueFromRecord(f.Column) &&
                Shown(sections.GetFloatValue(f.Column, row), kips, f.Kips) != this->*f.Field)
                return true;
        // Storing writes 0 here, so a row still marked as tapered differs from what would be
        // stored.
        return sections.GetIntValue(SectionColumn::Tapered, row) != 0;
    };
    return CheckData(differs());
}
