#pragma once

class QWidget;

// The program's main window: the top-level window that owner belongs to
// (owner itself when it has no parent); nullptr for no owner.
QWidget* MainWindowOf(QWidget* owner);

// Moves a window of the program to the top left given, kept in reach
// (platform/ScreenRect.h: inside its main window's frame where it fits,
// always inside the available area of that window's screen). Every rule
// that places a dialog ends here.
void MoveIntoReach(QWidget& dialog, int left, int top);

// Places a dialog with its centre on the centre of the main window of its
// parent, but never above or left of that window's top-left corner, and on
// the main window's screen. A dialog without a parent stays where it is.
void PlaceOverMainWindow(QWidget& dialog);

// Places a dialog with its centre at the fractions across and down of the
// main window of its parent (0.75, 0.25: three quarters across, a quarter
// down), moved back within the main window's left, top and right edges.
void PlaceOnMainWindow(QWidget& dialog, double across, double down);

// Sizes a window to what its layout asks for (also when that is smaller than
// before, after controls were hidden), but wide enough to show its caption;
// a shown window is then kept in reach (MoveIntoReach).
void FitToContents(QWidget& window);
