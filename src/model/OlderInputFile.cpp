/*
 * Turns the value stream of an old input file into the model's option fields and the older tables,
 * in one pass and strictly in file order. ReadOlderInputFile wraps the word reader, the model and
 * the layout in a reader object, whose Read calls the section readers in turn. Codes read early,
 * such as K2D3D, IFA, IW and KNLEI, decide which later values exist, so one value read too many or
 * too few shifts everything after it. Where a layout lacks a value, the section readers mostly
 * store a substitute.
 */
#include "model/OlderInputFile.h"

#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"
#include "model/Version9Layout.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using enum TCellForm;

// A run names the cell form and the first and last column, both included: {G8, 0, 2} reads three
// reals into columns 0, 1 and 2.
constexpr TCellRun kFirstReal[] = {{G8, 0, 0}};
constexpr TCellRun kTwoReals[] = {{G8, 0, 1}};
constexpr TCellRun kThreeReals[] = {{G8, 0, 2}};

// Version 7 keeps the first ten points of a 3-D distributed-load set.
constexpr int kVersion7SetPoints = 10;

// The body read value by value in file order.
class TOlderFileReader {
public:
    // Keeps references to all three arguments and copies none, so they must outlive the reader.
    TOlderFileReader(TWordReader& In, TGroupData& Model, const TOlderFileLayout& Layout)
        : In(In), m(Model), t(MainTables()), File(Layout) {}

    void Read() {
        ReadOptions();
        ReadLoadingOptions();
        ReadSolutionControls();
        ReadCap();
        if (m.K2D3D == 2)
            ReadLayout2D();
        else
            ReadLayout3D();
        ReadPileProperties();
        if (m.KAX == 1)
            ReadUserCurveSets(In, *t.LDSetData1);
        // A file code of 2 has been split by ReadOptions into MIXPY 1 and KLP 0, so testing KLP
        // alone would leave the user curves of a mixed model unread.
        if (m.KLP == 1 || m.MIXPY == 1)
            ReadUserPyCurveSets(In, *t.LSRData1);
        if (m.KDATA == 1)
            ReadSoilData();
        ReadMultipliers();
        // Stands in the file between the multipliers and the torsional sets and is read whatever
        // the options are.
        m.ALRF = In.ReadFloat();
        if (m.KTM == 1)
            ReadUserCurveSets(In, *t.TRSetData1);
        // Files of version 5 have their loads inside the pile layout, where ReadLayout3D and
        // ReadLayout2D take them.
        if (m.IW == 1 && m.K2D3D == 3 && File.Version >= 6)
            ReadDistLoadSets();
        // The moment-curvature sets as versions 8 and 9 store them.
        if (m.KNLEI == 1) {
            TModelFile model{m, t};
            Version9Layout::ReadUserMCCurves(In, model);
        }
    }

private:
    // ---- Options ----

    // Untagged files carry the units code in place of the tag.
    bool SIUnitsOfTag() {
        // The word is parsed as a real and compared with its truncation: 2 selects SI units, 1
        // does not, and 2.5 raises the error.
        double code = 0;
        if (!TryTextToFloat(m.Version, code) || code != std::trunc(code))
            In.RaiseInvalidValue("An integer was expected but not found.");
        // The field held the units code until here, so it may be overwritten only after the code
        // has been taken from it.
        m.Version = "TORVI5";
        return code == 2.0;
    }

    void ReadOptions() {
        m.SetSIUnits(File.Version == 5 ? SIUnitsOfTag() : In.ReadInteger() == 2);
        m.KAX = In.ReadInteger();
        m.KLP = In.ReadInteger();
        // 2: user p-y curves mixed with the generated ones.
        if (m.KLP == 2) {
            // With code 0 or 1 MIXPY is not touched and keeps the 0 that SetDefaults gave it.
            m.MIXPY = 1;
            m.KLP = 0;
        }
        for (int* field : {&m.KDATA, &m.IFA, &m.KEAP, &m.KCAP})
            *field = In.ReadInteger();
        if (File.Version >= 6)
            m.FLEXCAP = In.ReadInteger();
        if (File.ShortLayout) {
            // The short layout stores neither value; reading them would consume the values that
            // follow.
            m.KTM = 0;
            m.K2D3D = 2;
        } else {
            m.KTM = In.ReadInteger();
            m.K2D3D = In.ReadInteger();
        }
        // From version 6 the value is in the file even for a 2-D model, so it is consumed first
        // and set to 0 afterwards.
        m.K2DFLEX = File.Version >= 6 ? In.ReadInteger() : 0;
        m.KNLEI = File.NonlinearEI ? In.ReadInteger() : 0;
        if (m.K2D3D == 2)
            m.K2DFLEX = 0;
        // Comes last because it depends on IFA, K2D3D, K2DFLEX and KNLEI in their final state.
        SetLayoutVisibility();
    }

    void SetLayoutVisibility() {
        TGridTable& groups = *t.PileGroups;
        groups.Columns(7).SetVisible(m.IFA == 1);
        for (int col : {8, 9})
            groups.Columns(col).SetVisible(m.IFA == 2);
        // Only a 3-D model with K2DFLEX 1 shows separate values for the second axis: columns 4 and
        // 5 when KNLEI is 0, columns 6 and 7 when it is 1.
        const bool biaxial = m.K2D3D == 3 && m.K2DFLEX == 1;
        TGridTable& sections = *t.PileSection;
        sections.Columns(4).SetVisible(m.KNLEI == 0);
        sections.Columns(5).SetVisible(biaxial && m.KNLEI == 0);
        sections.Columns(6).SetVisible(m.KNLEI == 1);
        sections.Columns(7).SetVisible(biaxial && m.KNLEI == 1);
        sections.Columns(8).SetVisible(m.K2D3D == 3);
        groups.Update();
        sections.Update();
        t.PileTypes->Update();
    }

    void ReadLoadingOptions() {
        m.KCYCL = In.ReadInteger();
        m.RCYCL = In.ReadInteger();
        m.IW = In.ReadInteger();
        // These columns wait until here because column 12 depends on IW, which has just been read.
        TGridTable& piles = *t.PileGroups3D;
        piles.Columns(12).SetVisible(m.IW == 1);
        for (int col = 8; col <= 11; ++col)
            piles.Columns(col).SetVisible(m.IFA == 2);
        piles.Columns(5).SetVisible(m.KTM == 1);
        piles.Columns(4).SetVisible(m.KLP == 1 || m.MIXPY == 1);
        piles.Columns(3).SetVisible(m.KAX == 1);
        piles.Update();
    }

    void ReadSolutionControls() {
        m.MAXFD = In.ReadInteger();
        m.MAXIT = In.ReadInteger();
        m.TOLFD = In.ReadFloat();
        m.TOLP = In.ReadFloat();
        if (File.Version >= 6) {
            m.DELTAT = In.ReadFloat();
            m.DELTATMIN = In.ReadFloat();
        } else {
            m.DELTAT = m.DELTATMIN = 1.0;
        }
        // The full layout has three more loads after these. The short one ends here: a stored FV3
        // of 50 becomes -50, and FV4 to FV6 are left as they were.
        for (double* field : {&m.FV1, &m.FV2, &m.FV3})
            *field = In.ReadFloat();
        // The short layout stores the moment with the opposite sign.
        if (File.ShortLayout)
            m.FV3 = -m.FV3;
        else
            for (double* field : {&m.FV4, &m.FV5, &m.FV6})
                *field = In.ReadFloat();
        if (File.Version == 7)
            m.CapFactor = 1.0;
    }

    void ReadCap() {
        // The sum acts as an "or" of two 0/1 codes: the three dimensions are in the file when
        // either is set. FLEXCAP is not read before version 6 and then keeps its default 0.
        if (m.KCAP + m.FLEXCAP >= 1) {
            for (double* field : {&m.CapL, &m.CapW, &m.CapD})
                *field = In.ReadFloat();
        } else {
            m.CapL = m.CapW = m.CapD = 0.0;
        }
        if (m.FLEXCAP == 1)
            ReadFlexibleCapBeforeVersion12(In, m);
        else
            ResetFlexibleCap(m, File.Version);
    }

    // ---- Pile layout ----

    void ReadPoints(TGridTable& Points, TCellRuns Point) {
        const int count = ReadTableRows(In, Points);
        for (int row = 0; row < count; ++row)
            ReadCells(In, Points, row, Point);
    }

    // The file gives the pile count, then with IW 1 the load points of all piles, then one line
    // per pile, and with IFA 1 the spacings in a pass of their own. Merging these loops would read
    // the values in the wrong order.
    void ReadLayout2D() {
        static constexpr TCellRun groupLine[] = {{Int, 1, 5}};
        static constexpr TCellRun heads[] = {{G8, 0, 3}};
        static constexpr TCellRun spring[] = {{G8, 6, 6}};
        static constexpr TCellRun spacing[] = {{G8, 7, 7}};
        TGridTable& groups = *t.PileGroups;
        const int count = ReadTableRows(In, groups);
        // Both tables get the same number of rows, since row n of each describes the same pile and
        // one pile line fills cells of both.
        t.Pile2DXY->SetRowCount(count);
        if (count > 0 && m.IW == 1)
            for (int row = 0; row < count; ++row)
                ReadPoints(NestedTable(groups, 0, row), kTwoReals);
        for (int row = 0; row < count; ++row) {
            ReadCells(In, groups, row, groupLine);
            ReadCells(In, *t.Pile2DXY, row, heads);
            ReadCells(In, groups, row, spring);
        }
        if (count > 0 && m.IFA == 1)
            for (int row = 0; row < count; ++row)
                ReadCells(In, groups, row, spacing);
    }

    // The sets of versions 4 to 6 become distributed-load sets of the current
    // model, which must hold all their points.
    int SetPointLimit() const { return t.DistLoad1D->MaxRows(); }

    // Hands the count back so that it can wrap a read. It has to run before the table is sized:
    // with a limit of 50, counts 0 and 50 pass while -1 and 51 raise the error.
    int CheckedPointCount(int Count, int Limit, const TGridTable& Points) {
        if (Count < 0 || Count > Limit)
            In.RaiseInvalidValue("The count " + std::to_string(Count) + " of " + TableName(Points) +
                                 " lies outside 0 to " + std::to_string(Limit) + ".");
        return Count;
    }

    // Versions 4 and 5: one set of loads in Y for each pile that has points.
    void ReadPileLoads(int Piles) {
        TGridTable& sets = *t.DLSetData;
        for (int pile = 0; pile < Piles; ++pile) {
            const int points = In.ReadInteger();
            // A pile without points has just its count in the file; it gets no set, and its cell
            // in column 12 is not written.
            if (points < 1)
                continue;
            CheckedPointCount(points, SetPointLimit(), *t.DistLoad2D);
            // The row index is 0-based and the number stored for the pile is 1-based. Starting
            // from an empty table, if piles 1 and 3 have points, they refer to sets 1 and 2.
            const int set = sets.RowCount();
            sets.SetRowCount(set + 1);
            t.PileGroups3D->SetIntValue(12, pile, set + 1);
            TGridTable& loads = NestedTable(sets, 0, set);
            loads.SetRowCount(points);
            for (int row = 0; row < points; ++row) {
                ReadCells(In, loads, row, kTwoReals);
                // These files give two values per point; the third column, which later versions
                // read, is filled with 0.
                loads.SetFloatValue(2, row, 0.0);
            }
        }
    }

    void ReadPileAngles(int Row) {
        static constexpr TCellRun angles[] = {{G8, 3, 4}};
        if (File.Version >= 6) {
            ReadCells(In, *t.Pile3Dxyz, Row, angles);
            return;
        }
        // Separate statements fix the order of the two reads; as arguments of one call they could
        // be evaluated in either order.
        const double a = In.ReadFloat();
        const double b = In.ReadFloat();
        In.ReadFloat(); // the angle with the Z axis follows from the other two
        const TPileAngles pile = PileAnglesFromAxis(a, b);
        t.Pile3Dxyz->SetFloatValue(3, Row, pile.Alpha);
        t.Pile3Dxyz->SetFloatValue(4, Row, pile.Beta);
    }

    void ReadLayout3D() {
        static constexpr TCellRun connection[] = {{Int, 1, 1}};
        static constexpr TCellRun sets[] = {{Int, 2, 5}};
        static constexpr TCellRun loadSet[] = {{Int, 12, 12}};
        static constexpr TCellRun coordinates[] = {{G8, 0, 2}};
        static constexpr TCellRun springs[] = {{G8, 6, 7}};
        TGridTable& piles = *t.PileGroups3D;
        const int count = ReadTableRows(In, piles);
        t.Pile3Dxyz->SetRowCount(count);
        // The loads of all piles precede the first pile line. The rows must already exist, because
        // ReadPileLoads writes set numbers into column 12.
        if (File.Version == 5 && m.IW == 1)
            ReadPileLoads(count);
        for (int row = 0; row < count; ++row) {
            ReadCells(In, piles, row, connection);
            In.ReadInteger(); // not kept
            ReadCells(In, piles, row, sets);
            // From version 6 the set number is part of the pile line whether or not IW is 1.
            if (File.Version >= 6)
                ReadCells(In, piles, row, loadSet);
            ReadCells(In, *t.Pile3Dxyz, row, coordinates);
            ReadPileAngles(row);
            ReadCells(In, piles, row, springs);
        }
    }

    // ---- Pile properties ----

    void ReadSection(TGridTable& Sections, int Row) {
        static constexpr TCellRun geometry[] = {{G8, 0, 4}};
        ReadCells(In, Sections, Row, geometry);
        const double inertiaZZ = Sections.GetFloatValue(4, Row);
        // One inertia serves both axes here, and both set numbers become 1 because the file has
        // none.
        if (File.Version == 5) {
            Sections.SetFloatValue(5, Row, inertiaZZ);
            Sections.SetIntValue(6, Row, 1);
            Sections.SetIntValue(7, Row, 1);
            if (!File.ShortLayout)
                Sections.SetFloatValue(8, Row, In.ReadFloat());
        } else if (m.K2D3D == 3) {
            // Read into a local because the value must be consumed even when it is not used. With
            // K2DFLEX 0, ZZ 200 and YY 150, column 5 receives 200.
            const double inertiaYY = In.ReadFloat();
            Sections.SetFloatValue(5, Row, m.K2DFLEX == 0 ? inertiaZZ : inertiaYY);
            // Without NonlinearEI nothing is read and both axes refer to set 1. Two statements
            // keep ZZ before YY in the stream.
            const int setZZ = File.NonlinearEI ? In.ReadInteger() : 1;
            const int setYY = File.NonlinearEI ? In.ReadInteger() : 1;
            Sections.SetIntValue(6, Row, setZZ);
            Sections.SetIntValue(7, Row, m.K2DFLEX == 0 ? setZZ : setYY);
            Sections.SetFloatValue(8, Row, In.ReadFloat());
        } else if (m.K2D3D == 2) {
            // A 2-D section has no second axis and no value for column 8, so these cells are set
            // to 0 without reading.
            Sections.SetFloatValue(5, Row, 0.0);
            Sections.SetIntValue(6, Row, File.EISetOf2DSection ? In.ReadInteger() : 1);
            Sections.SetIntValue(7, Row, 1);
            Sections.SetFloatValue(8, Row, 0.0);
        }
    }

    void ReadPileProperties() {
        static constexpr TCellRun typeLine[] = {{Int, 1, 1}, {G8, 2, 3}};
        static constexpr TCellRun installation[] = {{Int, 4, 4}};
        TGridTable& types = *t.PileTypes;
        const int count = ReadTableRows(In, types);
        for (int row = 0; row < count; ++row) {
            TGridTable& sections = NestedTable(types, 0, row);
            // Two counts: the second decides.
            ReadTableRows(In, sections);
            // With counts 2 and 3 in the file, three sections are read below; the first count
            // still has to be consumed.
            const int sectionCount = ReadTableRows(In, sections);
            ReadCells(In, types, row, typeLine);
            if (File.Version >= 6)
                ReadCells(In, types, row, installation);
            else
                types.SetIntValue(4, row, 1);
            // The sections follow the line of their type, so this loop cannot move above the reads
            // of the type's own cells.
            for (int section = 0; section < sectionCount; ++section)
                ReadSection(sections, section);
        }
    }

    // ---- Soil ----

    void ReadSoilData() {
        static constexpr TCellRun layerLine[] = {{Int, 0, 0}, {G8, 1, 3}};
        static constexpr TCellRun strength[] = {{G8, 0, 5}};
        static constexpr TCellRun rockQuality[] = {{G8, 6, 6}};
        // All three counts come before any row, so the tables are sized here and filled further
        // down.
        const int layers = ReadTableRows(In, *t.SoilLayers);
        const int weights = ReadTableRows(In, *t.SoilWeight);
        const int strengths = ReadTableRows(In, *t.SoilStrength);
        m.KPYOP = In.ReadInteger();
        // The option and its depths stand between the counts and the layer rows.
        if (m.KPYOP == 1) {
            m.IGP = In.ReadInteger();
            ReadPoints(*t.PYDepths, kFirstReal);
        }
        for (int row = 0; row < layers; ++row) {
            In.ReadInteger(); // not kept
            ReadCells(In, *t.SoilLayers, row, layerLine);
        }
        for (int row = 0; row < weights; ++row)
            ReadCells(In, *t.SoilWeight, row, kTwoReals);
        for (int row = 0; row < strengths; ++row) {
            ReadCells(In, *t.SoilStrength, row, strength);
            if (File.RockQuality)
                ReadCells(In, *t.SoilStrength, row, rockQuality);
            else
                t.SoilStrength->SetFloatValue(6, row, 0.0);
        }
    }

    // Has to run after the pile layout, whose row counts tell how many lines to read. The
    // multipliers are in the file only when IFA is 2.
    void ReadMultipliers() {
        // In Y for a 3-D pile.
        static constexpr TCellRun multipliers[] = {{G8, 8, 9}};
        static constexpr TCellRun multipliersZ[] = {{G8, 10, 11}};
        if (m.IFA != 2)
            return;
        if (m.K2D3D == 2)
            for (int row = 0; row < t.PileGroups->RowCount(); ++row)
                ReadCells(In, *t.PileGroups, row, multipliers);
        if (m.K2D3D != 3)
            return;
        TGridTable& piles = *t.PileGroups3D;
        for (int row = 0; row < piles.RowCount(); ++row) {
            ReadCells(In, piles, row, multipliers);
            if (File.ZMultipliers) {
                ReadCells(In, piles, row, multipliersZ);
            } else {
                // Without multipliers in Z those in Y serve for both directions: 0.8 and 0.7 in
                // columns 8 and 9 are repeated in columns 10 and 11.
                piles.SetFloatValue(10, row, piles.GetFloatValue(8, row));
                piles.SetFloatValue(11, row, piles.GetFloatValue(9, row));
            }
        }
    }

    // Version 7 keeps the first ten points of a set; version 6 all of them.
    void ReadDistLoadSets() {
        TGridTable& sets = *t.DLSetData;
        const int count = ReadTableRows(In, sets);
        for (int set = 0; set < count; ++set) {
            In.ReadInteger(); // the index
            TGridTable& loads = NestedTable(sets, 0, set);
            // A set that is cut may be longer than the table allows, since the surplus is not
            // stored, so its count is checked against the wider limit.
            const bool cut = File.Version == 7;
            const int points = CheckedPointCount(In.ReadInteger(),
                                                 cut ? kLargestRowCount : SetPointLimit(), loads);
            const int kept = cut ? std::min(points, kVersion7SetPoints) : points;
            loads.SetRowCount(kept);
            for (int row = 0; row < points; ++row) {
                if (row < kept) {
                    ReadCells(In, loads, row, kThreeReals);
                } else {
                    // Surplus points are read and dropped to bring the stream to the next set: of
                    // 14 points ten are kept and the last four consume 12 values.
                    for (int value = 0; value < 3; ++value)
                        In.ReadFloat();
                }
            }
        }
    }

    TWordReader& In;
    TGroupData& m;
    TMainTables& t;
    const TOlderFileLayout& File;
};

} // namespace

void ReadOlderInputFile(TWordReader& Reader, TGroupData& Model, const TOlderFileLayout& Layout) {
    try {
        TOlderFileReader(Reader, Model, Layout).Read();
        // Reached only when Read returns normally; an error midway leaves the flag as the caller
        // set it. Exceptions of other types pass on to the caller.
        Model.FileReadCompletely = true;
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
    }
}
