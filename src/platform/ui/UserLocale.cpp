/*
 * Passes the system locale's separators to the core, keeping the decimal separator distinct from
 * the list and thousand separators.
 */
#include "platform/ui/UserLocale.h"

#include "platform/Numbers.h"

#include <QLocale>

void ApplyUserLocaleToCore() {
    const QLocale locale = QLocale::system();
    TNumberFormat format;
    const QString decimal = locale.decimalPoint();
    format.DecimalSeparator = decimal.size() == 1 ? decimal.at(0).toLatin1() : '.';
    // toLatin1 gives 0 for a character outside Latin-1, such as the Arabic decimal separator.
    if (format.DecimalSeparator == 0)
        format.DecimalSeparator = '.';
    format.ListSeparator = format.DecimalSeparator == ',' ? ';' : ',';
    // A separator beyond ASCII (the no-break spaces of some locales) is shown
    // as a blank.
    const QString group = locale.groupSeparator();
    format.ThousandSeparator =
        group.size() == 1 && group.at(0).unicode() < 0x80 ? group.at(0).toLatin1() : ' ';
    // If both were ",", numbers would be ambiguous; the thousand separator then becomes ".".
    if (format.ThousandSeparator == format.DecimalSeparator)
        format.ThousandSeparator = format.DecimalSeparator == ',' ? '.' : ',';
    SetUserNumberFormat(format);
}
