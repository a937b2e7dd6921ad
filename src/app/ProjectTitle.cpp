/*
 * Blanks the control characters of a title and stores it in the model when it differs.
 */
#include "app/ProjectTitle.h"

#include "model/GrpData.h"

bool StoreProjectTitle(TGroupData& model, std::string text) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // blanked too, which would destroy UTF-8 letters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    if (text == model.Title)
        return false;
    model.Title = std::move(text);
    return true;
}
