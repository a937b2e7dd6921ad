/*
 * Gives text widths and resolution from a widget's font and screen, both taken once at
 * construction.
 */
#include "tables/ui/QtCanvas.h"

#include "platform/ui/QtText.h"

#include <QWidget>

TQtCanvas::TQtCanvas(const QWidget& widget)
    : fMetrics(widget.fontMetrics()), fPixelsPerInch(widget.logicalDpiX()) {}

int TQtCanvas::TextWidth(const std::string& text) const {
    return fMetrics.horizontalAdvance(ToQString(text));
}
