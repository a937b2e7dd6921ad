/*
 * Joins the site constant, a fixed path and the program's release into the update-check address.
 */
#include "app/HelpFiles.h"

#include "model/VersionTags.h"

namespace {

constexpr const char* MakersSite = "https://www.halvex.com";

} // namespace

std::string UpdateCheckAddress() {
    return std::string(MakersSite) + "/checkupdates/check/check.php?" +
           GetProgramVersionUpdateUpper2() + ";" + GetReleaseDateText();
}
