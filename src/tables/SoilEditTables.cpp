/*
 * Builds the soil editor's tables from its own form resource, binding each by member name.
 */
#include "tables/SoilEditTables.h"

#include "tables/FormResources.h"

TSoilEditTables::TSoilEditTables()
    : TFormTables(SoilEditFormResource())
#define TORVI_FORM_TABLE(Class, Name) , Name(Bind<Class>(#Name))
#include "forms/SoilEditFormTables.inc"
#undef TORVI_FORM_TABLE
{
}
