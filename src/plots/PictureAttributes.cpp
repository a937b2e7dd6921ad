/*
 * Turns picture attributes into the pixel size and colour depth; the default 6 by 4 inches at 72
 * pixels an inch give 432 by 288.
 */
#include "plots/PictureAttributes.h"

#include <cmath>
#include <limits>

namespace {

std::optional<int> PixelSide(double inches, int pixelsPerInch) {
    const double side = std::nearbyint(inches * pixelsPerInch);
    // The negated comparison also refuses NaN. The upper limit is tested before the cast, because
    // converting a double that an int cannot hold is undefined.
    if (!(side >= 1) || side > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(side);
}

} // namespace

int BitsPerPixel(TPictureColours colours) {
    switch (colours) {
    case TPictureColours::BlackAndWhite:
        return 1;
    case TPictureColours::Colours16:
        return 4;
    case TPictureColours::Colours256:
        return 8;
    case TPictureColours::HighColour:
    case TPictureColours::TrueColour:
        return 24;
    }
    return 24;
}

std::optional<TPictureSize> PictureSize(const TPictureAttributes& attributes) {
    const std::optional<int> height = PixelSide(attributes.HeightInches, attributes.PixelsPerInch);
    const std::optional<int> width = PixelSide(attributes.WidthInches, attributes.PixelsPerInch);
    if (!height || !width)
        return std::nullopt;
    return TPictureSize{*width, *height};
}
