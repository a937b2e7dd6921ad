#pragma once

#include <functional>

// "Pile Cross Sections", the main window's command that opens the list of
// cross sections modally and refreshes the 3D view once the list has closed.
// The windows that let the user look at the sections on the way (the cap beam
// dialog's "Edit/View Cross Sections", the import dialog's "View Pile Cross
// Sections") run the same command and then read the count of sections,
// nsectpr of the cap mesh. The main window installs the command; until then
// nothing opens.
void SetPileSectionsCommand(std::function<void()> command);
void OpenPileSections();
