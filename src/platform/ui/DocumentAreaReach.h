#pragma once

class QMdiArea;

// Every child window of the area opens, and grows, only as far as the area
// shows: a child larger than the area's view is shrunk to it (down to its
// minimum size) and moved inside it when it is shown or resized. Moving a
// child by hand stays free.
void KeepChildWindowsInView(QMdiArea& area);
