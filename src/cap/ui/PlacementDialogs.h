#pragma once

// Registers the placement dialogs of the Edit and Options menus:
// "TDlgPasteOptions", "TDlgPasteArrayOptions" and "TdlgGridOptions".
void RegisterPlacementDialogs();
