#pragma once

#include "tables/TableEditor.h"

#include <QFontMetrics>

class QWidget;

// Measures texts in a widget's font on the screen the widget is shown on, as
// the columns ask when they size themselves.
class TQtCanvas : public ICanvas {
public:
    explicit TQtCanvas(const QWidget& widget);

    int TextWidth(const std::string& text) const override;
    int PixelsPerInch() const override { return fPixelsPerInch; }

private:
    QFontMetrics fMetrics;
    int fPixelsPerInch;
};
