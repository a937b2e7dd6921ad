#pragma once

#include "tables/FormTables.h"

// The table of the soil editor window's form, which has a form resource of
// its own.
class TSoilEditTables : public TFormTables {
public:
    TSoilEditTables();

#define TORVI_FORM_TABLE(Class, Name) Class* const Name;
#include "forms/SoilEditFormTables.inc"
#undef TORVI_FORM_TABLE
};
