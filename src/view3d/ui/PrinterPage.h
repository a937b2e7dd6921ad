#pragma once

#include "view3d/PictureLayout.h"

#include <functional>

class QPrinter;

// The page of a printer as the pictures and plots print on it.

// Sets the printer to draw from the top left of its printable area: its own
// margins become its unprintable border, the page set-up margins are left to
// the drawing.
void UsePrintableArea(QPrinter& printer);

// The printer's resolution, the offsets of its printable area from the
// paper's edges and the printable area's size, in printer pixels.
TPrinterPage PrintablePage(const QPrinter& printer);

// Runs a page set-up dialog on the printer showing the margins (thousandths
// of an inch); the margins confirmed are taken back. False when cancelled.
bool EditPageMargins(QPrinter& printer, TPageMargins& margins,
                     const std::function<bool(QPrinter&)>& runDialog);
