#pragma once

#include <string>
#include <string_view>

// UTF-8 text fit to be quoted in a message: every control character (C0,
// DEL and C1, as the bytes of a binary file become when read as text) is
// replaced by "?". Line breaks ("\r", "\n") stay: they are the messages' own.
std::string PrintableText(std::string_view text);
