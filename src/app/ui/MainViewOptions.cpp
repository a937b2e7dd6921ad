/*
 * Hands each request straight on to the main form. The two wire memories are returned as
 * references, so writing to one changes the form's own field.
 */
#include "app/ui/MainViewOptions.h"

#include "app/ui/MainForm.h"

void TMainViewOptions::EquivConcLoadCaseComb() {
    fForm.EquivConcLoadCaseComb();
}

void TMainViewOptions::EquivDistLoadCaseComb2() {
    fForm.EquivDistLoadCaseComb2();
}

int& TMainViewOptions::tempkodewirepile() {
    return fForm.tempkodewirepile;
}

int& TMainViewOptions::tempkodewirebeam() {
    return fForm.tempkodewirebeam;
}

bool TMainViewOptions::GetShowAxialDisp(int ipile) const {
    return fForm.GetShowAxialDisp(ipile);
}
