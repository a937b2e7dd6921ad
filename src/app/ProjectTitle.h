#pragma once

#include <string>

class TGroupData;

// Takes a title typed in the Project Description dialog as the model's title
// line; true when it differs from the title held, and only then is it stored
// (the caller marks the model changed). The title is the file's first line,
// so line breaks and other control characters become blanks.
bool StoreProjectTitle(TGroupData& model, std::string text);
