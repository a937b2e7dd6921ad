/*
 * Converts text between the core's UTF-8 strings and QString.
 */
#include "platform/ui/QtText.h"

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // The pair goes first; otherwise each "\r\n" would end up as two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::string FromQString(const QString& text) {
    return text.toStdString();
}
