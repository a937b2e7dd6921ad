/*
 * Checks the help texts and pictures given to the input tables, and which columns each soil model
 * shows. Each test calls one setup function and then reads the tables back through their comments,
 * pictures, headings and column visibility. The tables of MainTables are shared, so a test runs
 * the setup it depends on itself, while the test of HideAllColumns builds a small table of its
 * own.
 */
#include "app/SoilModelColumns.h"
#include "app/TableHelpTexts.h"
#include "tables/ColumnTypesChart.h"
#include "tables/MainTables.h"
#include "tables/Picture.h"
#include "tables/TableChart.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> VisibleColumns(const TGridTable& table) {
    // The indices are collected in ascending order, which lets the tests take front() and back()
    // as the first and the last visible column.
    std::vector<int> visible;
    for (int i = 0; i < table.ColCount(); ++i)
        if (table.Columns(i).Visible())
            visible.push_back(i);
    return visible;
}

// The heading lines joined by blanks, without blanks around.
std::string HeadingText(const TColumn& column) {
    std::string text;
    for (const std::string& line : column.Heading())
        text += line + " ";
    // A heading with nothing but blanks gives npos here and must be answered with an empty text
    // before the length is worked out.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The size is compared first, because the subtraction would wrap around for a text shorter than
// its ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(TableHelpTexts, CommentsAndPicturesOfTheTablesThatNeedThem) {
    TMainTables& t = MainTables();
    SetTableHelpTexts(t, TPicture("3-D picture"), TPicture("2-D picture"));
    EXPECT_EQ(t.Pile3Dxyzt->HelpPicture(), TPicture("3-D picture"));
    EXPECT_EQ(t.Pile2DXY->HelpPicture(), TPicture("2-D picture"));
    EXPECT_TRUE(EndsWith(t.Pile3Dxyzt->Comments(), "above the pile top\r"));
    EXPECT_TRUE(EndsWith(t.Pile2DXY->Comments(), "above the pile top\r"));
    EXPECT_EQ(t.NewSoilAPISand->Comments(), t.NewSoilSand->Comments());
    EXPECT_EQ(t.PileGroup3D->Comments(), t.PileGroup2D->Comments());
    EXPECT_EQ(t.CapSurfaces->Comments(), "Please define convex surfaces.");
    EXPECT_EQ(t.SoilMove1D->Comments(), "* Depth is defined from top of pile");
    // The 64 bytes are 61 characters up to the colon, one carriage return and the two bytes of a
    // middle dot in UTF-8.
    EXPECT_EQ(t.SoilStrength->Comments().substr(0, 64),
              "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r\xC2\xB7");
    for (TGridTableChart* soil : SoilModelTables(t))
        EXPECT_FALSE(soil->Comments().empty()) << soil->Caption();
}

// Headings may be shorter than Visible. Only as many headings are compared as are given, so an
// empty list checks the columns alone.
struct TSoilColumnsCase {
    int SoilType;
    std::vector<int> Visible;
    std::vector<std::string> Headings; // of the visible columns after the first
};

TEST(SoilModelColumns, EachModelShowsOnlyItsParameters) {
    TMainTables& t = MainTables();
    ShowSoilModelColumns(t);
    const auto tables = SoilModelTables(t);
    const TSoilColumnsCase cases[] = {
        {1, {0, 1, 5, 15, 16}, {"Undrained Cohesion, c", "Strain Factor E50"}},
        {7, {0, 2, 3, 15, 16}, {"Friction Angle, (DEG.)"}},
        {10, {0, 8, 10, 11, 15, 16}, {"OPTION 1 - SPT Blowcount"}},
        {13, {0, 7, 8, 9, 13, 14, 15, 16}, {"Type of Soil Test"}},
        {14, {0, 1, 7, 11, 12, 13, 14, 15, 16}, {}},
        {15, {0, 9, 15, 16}, {"Cone Tip Resistance"}},
        {18, {0, 15, 16}, {"Ultimate Unit Side Friction"}},
    };
    for (const TSoilColumnsCase& c : cases) {
        // Soil types count from 1 and the tables from 0, so type 7 is found at index 6.
        const TGridTable& table = *tables[c.SoilType - 1];
        SCOPED_TRACE(table.Caption());
        EXPECT_EQ(VisibleColumns(table), c.Visible);
        // The first visible column has no entry in Headings, hence the shift by one. For soil type
        // 1, Headings[1] belongs to Visible[2], which is column 5.
        for (size_t i = 0; i < c.Headings.size(); ++i)
            EXPECT_EQ(HeadingText(table.Columns(c.Visible[i + 1])), c.Headings[i]);
    }
    // Every model shows the unit weight and both ultimate unit values.
    for (TGridTableChart* table : tables) {
        const std::vector<int> visible = VisibleColumns(*table);
        EXPECT_EQ(visible.front(), 0) << table->Caption();
        EXPECT_EQ(visible.back(), 16) << table->Caption();
    }
}

TEST(SoilModelColumns, HideAllColumnsKeepsTheFirstColumnsState) {
    TGridTableChart table;
    for (int i = 0; i < 3; ++i)
        table.AddColumn(TFloatColumnChart::Class);
    // Both states of column 0 are tried. Hidden, it stays hidden and no column is left; visible,
    // it stays visible while column 2 is switched off.
    table.Columns(0).SetVisible(false);
    HideAllColumns(table);
    EXPECT_TRUE(VisibleColumns(table).empty());
    table.Columns(0).SetVisible(true);
    table.Columns(2).SetVisible(true);
    HideAllColumns(table);
    EXPECT_EQ(VisibleColumns(table), std::vector<int>{0});
}

} // namespace
