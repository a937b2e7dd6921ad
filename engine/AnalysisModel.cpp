/*
 * Lists the cap components a 2-D or 3-D model moves in and names them, and splits a printing code
 * into digits that the three tests at the end compare with 1.
 */
#include "AnalysisModel.h"

#include <cmath>

const std::vector<int>& CapComponents(bool threeD) {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> threeDimensional{Cap::X, Cap::Y, Cap::Z,
                                                   Cap::RX, Cap::RY, Cap::RZ};
    static const std::vector<int> twoDimensional{Cap::X, Cap::Y, Cap::RZ};
    return threeD ? threeDimensional : twoDimensional;
}

std::string CapComponentName(int component) {
    static const char* const names[] = {"X", "Y", "Z", "rotation X", "rotation Y", "rotation Z"};
    return component >= 0 && component < 6 ? names[component] : "?";
}

namespace {

// The digits of a printing code as the input file's readers take them:
// thousands, hundreds, tens and units by rounding division.
std::array<int, 4> PrintingDigits(int code) {
    std::array<int, 4> digits{};
    int rest = code;
    const int powers[] = {1000, 100, 10, 1};
    for (int k = 0; k < 4; ++k) {
        // Rounding, not truncation: 111 gives 0, 1, 1, 1, but 6 gives tens 1, leaves -4 and so
        // gives units -4.
        digits[k] = static_cast<int>(std::lround(static_cast<double>(rest) / powers[k]));
        rest -= digits[k] * powers[k];
    }
    return digits;
}

} // namespace

bool PrintsCap(int code) {
    return PrintingDigits(code)[3] == 1;
}
bool PrintsHeads(int code) {
    return PrintingDigits(code)[2] == 1;
}
bool PrintsAlong(int code) {
    return PrintingDigits(code)[1] == 1;
}
