/*
 * Decides what becomes of the pile layout when the analysis changes between 2-D and 3-D, and
 * clears a layout. The question depends on KodeNpile, which both emptying functions reset, so
 * after either one no question is asked until pile data is entered again.
 */
#include "app/AnalysisModeSwitch.h"

#include "model/GrpData.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"

namespace {

constexpr const char* To2DQuestion =
    "Do you want to convert your current 3D pile layout to a 2D layout?\r\r"
    "Notes: Ony the pile layout and coordinates are converted.\r"
    "            Conversion perfomed along the Y axis.\r"
    "            Please check your converted model for accuracy";

constexpr const char* To3DQuestion =
    "Do you want to convert your current 2D pile layout to a 3D layout?\r"
    "Notes: Ony the pile layout and coordinates are converted\r"
    "       You need to enter additional section properties like Izz and GJ\r"
    "       and torque-rotation curve(s) for 3D analysis \r"
    "       Please check your converted model for accuracy";

} // namespace

TModeAnswer AskModeConversion(const TGroupData& model, int mode) {
    if (!model.KodeNpile)
        return TModeAnswer::Empty;
    // Mode is the target: 2 asks about going to 2-D, any other value about going to 3-D.
    switch (AskUser(mode == 2 ? To2DQuestion : To3DQuestion, TMessageButtons::YesNoCancel)) {
    case TMessageAnswer::Yes:
        return TModeAnswer::Convert;
    case TMessageAnswer::No:
        return TModeAnswer::Empty;
    // Any answer other than Yes or No counts as Cancel.
    default:
        return TModeAnswer::Cancel;
    }
}

void EmptyLayout2D(TGroupData& model) {
    TMainTables& t = MainTables();
    t.PileGroup2D->SetRowCount(0);
    t.Pile2DXY->SetRowCount(0);
    model.KodeNpile = false;
    model.NPILESG = 0;
}

void EmptyLayout3D(TGroupData& model) {
    TMainTables& t = MainTables();
    // Going through 0 rows drops the old contents; setting 1 directly could leave the first old
    // row in place.
    for (TGridTable* table : {t.PileGroup3D, t.Pile3Dxyzt}) {
        table->SetRowCount(0);
        table->SetRowCount(1);
    }
    model.KodeNpile = false;
    model.NPILEST = 0;
}
