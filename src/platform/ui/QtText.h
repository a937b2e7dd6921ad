#pragma once

#include <QString>
#include <string>

// Texts of the core are UTF-8 with "\r" as line break.
QString ToQString(const std::string& text);
// A message text ready for display: "\r" (and "\r\n") become line breaks.
QString DisplayText(const std::string& text);
std::string FromQString(const QString& text);
