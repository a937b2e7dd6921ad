/*
 * Checks how a section record is loaded into the engine TMCEng. Most tests write record columns
 * with SetI, SetF, SetS and the table helpers, call Load and read the engine it returns, with
 * Loaded telling whether the section was accepted. They cover the copied columns, what the load
 * derives from them (sorted thrusts, extents, steel outlines, shapes looked up by name) and the
 * refusals with their messages. Columns keep their values until overwritten, so later steps of a
 * test build on earlier ones. The last test instead checks how RenewMCEng replaces the global
 * engine.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "platform/ProgramFolder.h"
#include "section/NonlinearSectionColumns.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using NonlinearSectionRecord = TNonlinearSectionTest;

TEST_F(NonlinearSectionRecord, ThrustsLoadAscendingWhileTheRecordKeepsItsOrder) {
    // The order is neither ascending nor descending, so the sort shows in the engine (-200, 0,
    // 500) and the untouched input in the table (500, -200, 0).
    SetThrusts({500, -200, 0});
    TMCEng& e = Load();
    ASSERT_TRUE(Loaded);
    EXPECT_EQ(e.nthrust, 3);
    EXPECT_EQ(e.thrusts, (std::vector<double>{-200, 0, 500}));
    // The arrays that run parallel to the thrusts get one element per thrust, and the moments
    // start at 0.
    EXPECT_EQ(e.moments, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(e.kodethrust.size(), 3u);
    EXPECT_EQ(e.maxcomp.size(), 3u);
    const TGridTable& table = *Record().GetDataValue(NLCol::Thrusts, 0);
    EXPECT_EQ(table.GetFloatValue(0, 0), 500);
    EXPECT_EQ(table.GetFloatValue(0, 1), -200);
    EXPECT_EQ(table.GetFloatValue(0, 2), 0);
}

TEST_F(NonlinearSectionRecord, ExtentsByKind) {
    struct TCase {
        const char* Name;
        int Kind;
        double Diameter, Casing, Width, Height, SteelDiameter;
        double HalfWidth, HalfHeight;
        bool Prestress;
    };
    // A height of 99 marks the kinds that take both extents from the width: a square of 16 gives 8
    // and 8. For a cased section the larger of concrete and casing counts, so 36 with a casing of
    // 30 gives 18.
    const TCase cases[] = {
        {"casing larger than the concrete", nkRoundCased, 36, 40, 0, 0, 0, 20, 20, false},
        {"casing smaller", nkRoundCased, 36, 30, 0, 0, 0, 18, 18, false},
        {"rectangle", nkRectangularConcrete, 0, 0, 20, 30, 0, 10, 15, false},
        {"round", nkRoundConcrete, 24, 0, 0, 0, 0, 12, 12, false},
        {"round prestressed", nkRoundPrestressed, 24, 0, 0, 0, 0, 12, 12, true},
        {"square prestressed", nkSquarePrestressed, 0, 0, 16, 99, 0, 8, 8, true},
        {"octagonal prestressed", nkOctagonalPrestressed, 0, 0, 18, 99, 0, 9, 9, true},
        {"pipe", nkSteelPipe, 0, 0, 0, 0, 16, 8, 8, false},
        {"I section", nkSteelIH, 0, 0, 8, 12, 0, 4, 6, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // All six columns are written for each case, zeros included, so that no dimension of the
        // case before stays in the record.
        SetI(NLCol::isection, c.Kind);
        SetF(NLCol::Diameter, c.Diameter);
        SetF(NLCol::DiameterCasing, c.Casing);
        SetF(NLCol::Width, c.Width);
        SetF(NLCol::Height, c.Height);
        SetF(NLCol::DiameterSteel, c.SteelDiameter);
        TMCEng& e = Load();
        ASSERT_TRUE(Loaded);
        EXPECT_EQ(e.xxmax, c.HalfWidth);
        EXPECT_EQ(e.xxmin, -c.HalfWidth);
        EXPECT_EQ(e.yymax, c.HalfHeight);
        EXPECT_EQ(e.yymin, -c.HalfHeight);
        EXPECT_EQ(e.prestress, c.Prestress);
    }
}

// Each column reaches its engine field as stored: distinct values show a
// column read into the wrong field. An English model shown in kips keeps
// pounds and psi.
TEST_F(NonlinearSectionRecord, ColumnsReachTheirFieldsAsStored) {
    GroupData->UseKipsLoading = 1;
    // Pairs a record column with a pointer to the engine member it should reach, so that one loop
    // can write the columns and another compare them.
    struct TFloatField {
        int Column;
        double TMCEng::*Field;
    };
    const TFloatField floats[] = {
        {NLCol::Width, &TMCEng::width},
        {NLCol::Height, &TMCEng::height},
        {NLCol::Diameter, &TMCEng::diameter},
        {NLCol::VoidDiameter, &TMCEng::voiddiameter},
        {NLCol::CornerChamfer, &TMCEng::cornerchamfer},
        {NLCol::WebThick, &TMCEng::webthick},
        {NLCol::FlangeThick, &TMCEng::flangethick},
        {NLCol::DiameterCasing, &TMCEng::diametercasing},
        {NLCol::ThicknessCasing, &TMCEng::thicknesscasing},
        {NLCol::DiameterSteel, &TMCEng::diametersteel},
        {NLCol::ThicknessSteel, &TMCEng::thicknesssteel},
        {NLCol::fcConc, &TMCEng::fcconc},
        {NLCol::EsCasing, &TMCEng::Escasing},
        {NLCol::fyCasing, &TMCEng::fycasing},
        {NLCol::EsSteel, &TMCEng::Essteel},
        {NLCol::fySteel, &TMCEng::fysteel},
        {NLCol::diamreinf, &TMCEng::diamreinf},
        {NLCol::coverreinf, &TMCEng::coverreinf},
        {NLCol::Esreinf, &TMCEng::Esreinf},
        {NLCol::fyreinf, &TMCEng::fyreinf},
        {NLCol::Areareinftrans, &TMCEng::areareinftrans},
        {NLCol::Diamreinftrans, &TMCEng::diamreinftrans},
        {NLCol::Spacereinftrans, &TMCEng::spacereinftrans},
        {NLCol::fyftrans, &TMCEng::fystrans},
        {NLCol::areastrand, &TMCEng::areastrand},
        {NLCol::diamstrand, &TMCEng::diamstrand},
        {NLCol::fustrand, &TMCEng::fustrand},
        {NLCol::initforce, &TMCEng::initforce},
        {NLCol::esh, &TMCEng::esh},
        {NLCol::esu, &TMCEng::esu},
        {NLCol::fufy, &TMCEng::fufy},
        {NLCol::EsStrand, &TMCEng::Esstrand},
    };
    struct TIntField {
        int Column;
        int TMCEng::*Field;
    };
    const TIntField ints[] = {
        {NLCol::isteel, &TMCEng::isteel},
        {NLCol::ihsection, &TMCEng::ihsection},
        {NLCol::kodeconfined, &TMCEng::kodeconfined},
        {NLCol::kodespiral, &TMCEng::kodespiral},
        {NLCol::nreinftrans, &TMCEng::nreinftrans},
        {NLCol::nreinftransX, &TMCEng::nreinftransX},
        {NLCol::nreinftransY, &TMCEng::nreinftransY},
        {NLCol::kodestrandtype, &TMCEng::kodestrandtype},
        {NLCol::kodestrand, &TMCEng::kodestrand},
        {NLCol::mzkode, &TMCEng::mzkode},
        {NLCol::mykode, &TMCEng::mykode},
        {NLCol::FillCore, &TMCEng::ifillcore},
        {NLCol::Smooth, &TMCEng::ismooth},
        {NLCol::StrainHardening, &TMCEng::iharden},
        {NLCol::EquivElastoplastic, &TMCEng::iequivEP},
    };
    SetI(NLCol::isection, nkUserEI); // no extents, no shape
    // The column number makes each value distinct. Whole numbers of this size are exact in single
    // and double precision, so the comparison after the load needs no tolerance.
    for (const TFloatField& f : floats)
        SetF(f.Column, 1000.0 + f.Column);
    // Unlike the floats, the integers are not distinct: Smooth gets 0 and the others 1.
    for (const TIntField& f : ints)
        SetI(f.Column, f.Column == NLCol::Smooth ? 0 : 1);
    SetI(NLCol::AISCRound, 1);
    TMCEng& e = Load();
    ASSERT_TRUE(Loaded);
    EXPECT_EQ(e.isection, nkUserEI);
    for (const TFloatField& f : floats)
        EXPECT_EQ(e.*f.Field, 1000.0 + f.Column) << "column " << f.Column;
    for (const TIntField& f : ints)
        EXPECT_EQ(e.*f.Field, f.Column == NLCol::Smooth ? 0 : 1) << "column " << f.Column;
    EXPECT_TRUE(e.AISCround);
}

TEST_F(NonlinearSectionRecord, BarsAndStrandsUpToTheRowsPresent) {
    SetI(NLCol::isection, nkRoundConcrete);
    SetF(NLCol::Diameter, 24);
    // Each row is an area, an x and a y. The load splits the rows into parallel arrays and keeps
    // their order.
    SetBars({{0.79, -8, 1}, {0.6, 8, -1}});
    SetStrands({{0.153, 3, 4}});
    // Each reference from Load is read before the next call, so the checks do not depend on what
    // becomes of the earlier engine.
    TMCEng& loaded = Load();
    EXPECT_EQ(loaded.areabreinf, (std::vector<double>{0.79, 0.6}));
    EXPECT_EQ(loaded.coordxreinf, (std::vector<double>{-8, 8}));
    EXPECT_EQ(loaded.coordyreinf, (std::vector<double>{1, -1}));
    EXPECT_EQ(loaded.areabstrand, (std::vector<double>{0.153}));
    EXPECT_EQ(loaded.coordystrand, (std::vector<double>{4}));

    // Counts above the rows of their tables are bounded by the rows.
    SetI(NLCol::nreinf, 5);
    SetI(NLCol::nstrand, 3);
    SetThrusts({1, 2});
    // Written after SetThrusts, so that the record claims nine thrusts against a table of two
    // rows.
    SetI(NLCol::nthrust, 9);
    TMCEng& bounded = Load();
    EXPECT_EQ(bounded.nreinf, 2);
    EXPECT_EQ(bounded.nstrand, 1);
    EXPECT_EQ(bounded.nthrust, 2);
    EXPECT_EQ(bounded.thrusts.size(), 2u);

    // No bars: the arrays stay empty whatever the table holds.
    SetI(NLCol::nreinf, 0);
    // A negative count has to act like 0, not reach the arrays as a size.
    SetI(NLCol::nstrand, -4);
    TMCEng& none = Load();
    EXPECT_EQ(none.nreinf, 0);
    EXPECT_EQ(none.nstrand, 0);
    EXPECT_TRUE(none.areabreinf.empty());
    EXPECT_TRUE(none.coordxstrand.empty());
}

TEST_F(NonlinearSectionRecord, IAndHSectionsGetTheirOutline) {
    SetI(NLCol::isection, nkSteelIH);
    SetF(NLCol::Width, 6);
    SetF(NLCol::Height, 12);
    SetF(NLCol::WebThick, 0.3);
    SetF(NLCol::FlangeThick, 0.5);
    TMCEng& i = Load();
    ASSERT_EQ(i.nsides, 12);
    // Point 3 is where the lower flange meets the web on the right: x = 0.3 / 2 = 0.15 and y = -6
    // + 0.5 = -5.5.
    EXPECT_EQ(i.coordx[3], 0.15);
    EXPECT_EQ(i.coordy[3], -5.5);
    SetI(NLCol::ihsection, 1);
    TMCEng& h = Load();
    ASSERT_EQ(h.nsides, 12);
    // The flange now stands at the left, with its inner edge at -3 + 0.5 = -2.5, and the lower
    // face of the web is at -0.3 / 2 = -0.15.
    EXPECT_EQ(h.coordx[1], -2.5);
    EXPECT_EQ(h.coordy[2], -0.15);
    // Embedded in concrete: the outline is the steel's, the extents the concrete's.
    SetI(NLCol::isection, nkRoundCased);
    SetI(NLCol::isteel, esIH);
    // The steel's width, height and thicknesses stay from above and still give 12 points, while
    // half of this diameter gives the extent of 15.
    SetF(NLCol::Diameter, 30);
    TMCEng& cased = Load();
    EXPECT_EQ(cased.nsides, 12);
    EXPECT_EQ(cased.xxmax, 15);
}

TEST_F(NonlinearSectionRecord, DatabaseShapeIsFoundByItsStoredName) {
    // An older file's index and position name another shape: the name decides.
    SetI(NLCol::isection, nkSteelShape);
    SetI(NLCol::AISCiType, sfW);
    SetI(NLCol::AISCiName, 7);
    SetS(NLCol::AISCName, "HSS1.9X.120");
    TMCEng& e = Load();
    ASSERT_TRUE(Loaded);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(e.AISCitype, sfHSS);
    // Field 1 of a database record is the shape's name, so this shows that family and position
    // together lead to the named shape and no longer to position 7 of sfW.
    EXPECT_EQ(e.AISCDatabase.Record(e.AISCitype, e.AISCiname)[1], "HSS1.9X.120");
    EXPECT_TRUE(e.AISCround);
    EXPECT_EQ(e.diametersteel, 1.9);
    // The thickness comes from the database fields, not from the .120 in the name.
    EXPECT_EQ(e.thicknesssteel, 0.111);
    EXPECT_EQ(e.xxmax, 0.95);
    // The record keeps what it holds.
    EXPECT_EQ(Record().GetIntValue(NLCol::AISCiType, 0), sfW);
}

TEST_F(NonlinearSectionRecord, ShapesThatCannotBeFoundRefuseTheSection) {
    SetI(NLCol::isection, nkRoundCased);
    SetI(NLCol::isteel, esShape);
    SetF(NLCol::Diameter, 48);
    SetS(NLCol::AISCName, "W99X999");
    Load();
    EXPECT_FALSE(Loaded);
    // ASSERT ends the test when the count is wrong, because the next check reads element 0.
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0], "The steel shape \"W99X999\" of Section 1 is not in the "
                                   "steel-shape database\rPlease choose a shape of the database");
    // The check fails on the same missing shape and adds one message to the one from Load.
    EXPECT_FALSE(Engine->CheckSectionData());
    EXPECT_EQ(Messages.Texts().size(), 2u); // one message per load, no data check message

    // No database beside the program.
    Messages.Clear();
    // The folder has to exist until the Load below is done, since the program folder points to it.
    // The lookup then fails on opening the database and not on the name.
    TTempDir empty;
    SetProgramFolder(empty.Path().string());
    SetS(NLCol::AISCName, "W44X335");
    Load();
    EXPECT_FALSE(Loaded);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("cannot be opened"), std::string::npos);
}

TEST_F(NonlinearSectionRecord, ARowWithoutARecordIsRefused) {
    // The engine is made directly, without Load, so that GetSectionValues can be asked for rows
    // that have no record. Each refusal leaves its own message, two in all.
    Engine = std::make_unique<TMCEng>();
    EXPECT_FALSE(Engine->GetSectionValues(2));
    EXPECT_FALSE(Engine->GetSectionValues(0));
    EXPECT_EQ(Messages.Texts().size(), 2u);
}

TEST(MCEngine, EachCallerGetsAFreshEngine) {
    TMCEng& first = RenewMCEng(2, 3, "Pile A");
    // Marks the first engine: the second must show 0 here, or values would carry over between
    // callers. The reference is not used after the next call, because MCEng then holds the second
    // engine.
    first.fcconc = 5;
    TMCEng& second = RenewMCEng(1, 4, "Pile B");
    EXPECT_EQ(MCEng.get(), &second);
    EXPECT_EQ(second.kodeunits, 1);
    EXPECT_EQ(second.sectionnumber, 4);
    EXPECT_EQ(second.sectionname, "Pile B");
    EXPECT_EQ(second.fcconc, 0);
    // MCEng is global, so it is emptied to keep this engine from reaching tests that run later in
    // the same process.
    MCEng.reset();
}

} // namespace
