#include "platform/ui/UserLocale.h"

#include "platform/Numbers.h"

#include <QLocale>

void ApplyUserLocaleToCore() {
    const QLocale locale = QLocale::system();
    TNumberFormat format;
    const QString decimal = locale.decimalPoint();
    format.DecimalSeparator = decimal.size() == 1 ? decimal.at(0).toLatin1() : '.';
    if (format.DecimalSeparator == 0)
        format.DecimalSeparator = '.';
    format.ListSeparator = format.DecimalSeparator == ',' ? ';' : ',';
    SetUserNumberFormat(format);
}
