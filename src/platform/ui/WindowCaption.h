#pragma once

class QString;
class QWidget;

// The narrowest client width of a window whose title bar shows the caption
// whole, besides the system menu and the title-bar buttons. `frame` is the
// window as placed: a multiple-document child window (QMdiSubWindow), whose
// title bar lies between its borders, or a separate window, whose title bar the
// desktop draws; for that one the same measure is taken as an estimate, in a
// bold font to be on the safe side.
int CaptionClientWidth(const QWidget& frame, const QString& caption);
