#pragma once

#include "platform/ScreenRect.h"

// Where an option window of the 3D view opens: centred on the point three
// quarters across and half way down the main window's frame (each half and
// three quarter rounded to the nearest pixel, halves to the even one), then
// pulled up and left so that its bottom and right edges do not pass the main
// window's. Nothing here keeps it on the screen: the placing window then
// keeps it in reach (KeepInReach).
TScreenRect ToolWindowPlace(const TScreenRect& mainFrame, int width, int height);
