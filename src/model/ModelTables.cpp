#include "model/ModelTables.h"

#include "model/MainServices.h"

// For now these still go through the main-window services.
void ClearTables() {
    MainServices().ClearTables();
}
void RaiseTablesToMinRows() {
    MainServices().RaiseTablesToMinRows();
}
void ResetCenterGroupTable() {
    MainServices().ResetCenterGroupTable();
}
void ResetSetTables() {
    MainServices().ResetSetTables();
}
void SwitchTableUnits(int units) {
    MainServices().SwitchTableUnits(units);
}
void ConvertFoundStiffTargets(double lengthFactor) {
    MainServices().ConvertFoundStiffTargets(lengthFactor);
}
void PileGroup2DTableVisibility() {
    MainServices().PileGroup2DTableVisibility();
}
void PileGroup3DTableVisibility() {
    MainServices().PileGroup3DTableVisibility();
}
void PileSectTableVisibility() {
    MainServices().PileSectTableVisibility();
}
