#pragma once

#include "tables/FormTables.h"

#include <array>
#include <vector>

// The tables of the main window's form: every tabular input and result of
// the model. Each table is a field named as the table (TGridTable* or
// TGridTableChart*, in form order); the fields never change while the holder
// lives. Only one holder may live at a time, since the form's stored
// identifiers would move between the tables of two.
class TMainTables : public TFormTables {
public:
    TMainTables();

#define TORVI_FORM_TABLE(Class, Name) Class* const Name;
#include "forms/MainFormTables.inc"
#undef TORVI_FORM_TABLE

    // The tables whose Units the units switch sets, in the order it sets them.
    const std::vector<TGridTable*>& UnitsSwitchTables() const {
        return fUnitsSwitchTables;
    }

private:
    void RefuseImpossibleEntries();

    std::vector<TGridTable*> fUnitsSwitchTables;
};

// The eighteen soil-model parameter tables, the templates of the soil layers'
// property tables, in the order of the soil types (type k is entry k - 1).
std::array<TGridTableChart*, 18> SoilModelTables(TMainTables& Tables);

// The program's main window tables: built on first use and kept, registered,
// until the program ends (they are never freed). The model and the input-file
// readers and writers reach the tables through it, with or without a window.
TMainTables& MainTables();
