/*
 * Checks the template dialog's input and lists the existing properties and sections it can offer.
 * CheckTemplate rounds the row counts once, then checks property, spacing and count in that order
 * and stops at the first fault, so one message and one field come back at a time. The two list
 * functions stand apart from the checks and only read their tables.
 */
#include "exchange/TemplateChecks.h"

#include "cap/CapPlateOffsets.h"
#include "exchange/TemplatePanels.h"
#include "tables/Table.h"

#include <cmath>

namespace {

// PileType: the property's total length.
constexpr int kTotalLength = 2;

const char* const kCheckAgain = "\rPlease check and try again";

TTemplateFault Fault(const std::string& text, const char* field) {
    return {text + kCheckAgain, field};
}

// Halves round away from zero, so an entry of 1.5 counts as 2 rows and 1.4 as 1.
double Whole(double value) {
    return std::round(value);
}

std::optional<TTemplateFault> CheckProperty(const TTemplateCheck& c) {
    if (!c.NewProperty)
        return std::nullopt;
    // The negated comparison also rejects NaN, which a test for "<= 0" would let through.
    if (!(c.PileLength > 0))
        return Fault("Pile Length should be greater than zero", "PileLength2");
    if (!(c.PileDiam > 0))
        return Fault("Pile Diameter should be greater than zero", "PileDiam2");
    if (!(c.Young > 0))
        return Fault("Young Modulus should be greater than zero", "YoungMod2");
    return std::nullopt;
}

std::optional<TTemplateFault> CheckSpacing(const TTemplateCheck& c, double nY, double nZ) {
    const char* text = "Space increment should be greater than zero if number of rows greater than 1";
    if (nY > 1 && !(c.ReferY > 0))
        return Fault(text, "ReferY");
    // The circular layout is exempt from the Z increment check, whatever its Z count.
    if (c.SectionType != CircularLayout && nZ > 1 && !(c.ReferZ > 0))
        return Fault(text, "ReferZ");
    return std::nullopt;
}

std::optional<TTemplateFault> CheckCount(const TTemplateCheck& c, double nY, double nZ) {
    // The 2-D layout is judged by its Y count alone; TargetZ plays no part.
    if (c.SectionType == RectangularLayout2D) {
        if (nY < 2)
            return Fault("At least 2 piles in the Y direction must be generated", "TargetY");
        if (nY > c.MaxRows2D)
            return Fault("No more than " + std::to_string(c.MaxRows2D) +
                             " piles in the Y direction can be generated",
                         "TargetY");
        return std::nullopt;
    }
    // Only the product counts, so 1 by 2 passes and 1 by 1 fails.
    if (nY * nZ < 2)
        return Fault("At least 2 piles must be generated", "TargetY");
    if (nY * nZ > c.MaxPiles3D)
        return Fault("No more than " + std::to_string(c.MaxPiles3D) + " piles can be generated",
                     "TargetY");
    return std::nullopt;
}

} // namespace

std::optional<TTemplateFault> CheckTemplate(const TTemplateCheck& c) {
    // The counts stay doubles, so multiplying huge entries cannot overflow an integer before the
    // limit is tested.
    const double nY = Whole(c.TargetY);
    const double nZ = Whole(c.TargetZ);
    if (auto fault = CheckProperty(c))
        return fault;
    if (auto fault = CheckSpacing(c, nY, nZ))
        return fault;
    return CheckCount(c, nY, nZ);
}

std::vector<int> ExistingPileProperties(const TGridTable& pileType) {
    const int rows = pileType.RowCount();
    if (rows == 0 || (rows == 1 && pileType.GetFloatValue(kTotalLength, 0) == 0))
        return {};
    std::vector<int> items;
    for (int k = 1; k <= rows; ++k)
        items.push_back(k);
    return items;
}

std::vector<int> ElasticSectionChoices(const TGridTable& sections, int count) {
    std::vector<int> items;
    // The loop filters rather than stopping at the first number above count, so it does not rely
    // on the sections being sorted.
    for (int section : ElasticBeamSections(sections))
        if (section <= count)
            items.push_back(section);
    return items;
}
