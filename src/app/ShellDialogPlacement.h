#pragma once

#include "platform/ScreenRect.h"

// Where the small dialogs of the program's shell (Project Description, User
// Information, the About box, Text Editor Options) open over the main window:
// centred across it, their middle 1/fraction of its height below its top
// (halves rounded to the even neighbour), then moved so that they start
// neither above nor left of it (TopLeft) or end neither below nor right of it
// (BottomRight).
enum class TDialogClamp { TopLeft, BottomRight };

TScreenRect PlaceDialogOverMainWindow(const TScreenRect& main, int width, int height, int fraction,
                                      TDialogClamp clamp);
