/*
 * Runs the placement dialogs' own registrations in one call, so callers need not know each header.
 */
#include "cap/ui/PlacementDialogs.h"

#include "cap/ui/GridOptionsDialog.h"
#include "cap/ui/PasteArrayOptionsDialog.h"
#include "cap/ui/PasteOptionsDialog.h"

void RegisterPlacementDialogs() {
    RegisterPasteOptionsDialog();
    RegisterPasteArrayOptionsDialog();
    RegisterGridOptionsDialog();
}
