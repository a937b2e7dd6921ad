#pragma once

#include <optional>

class TGroupData;

// The working copy of "Reduction Factors for Lateral Loads": how the model
// treats the reduction factors of the piles for lateral loads (IFA), the
// reference pile cap movement (IFADY, IFADZ) and whether the average pile
// diameter gives the ratio of pile spacing to pile diameter (IFADIAM).
class TReductionFactorOptions {
public:
    enum class TTreatment { Ignore, Specify, Automatic };

    // None for a code of the model outside 0 to 4: no option is chosen and
    // the code is stored as it was.
    std::optional<TTreatment> Treatment = TTreatment::Automatic;
    // "Define reference pile cap movement", else "Get pile cap movement from
    // analysis".
    bool ReferenceMovement = false;
    // UY and UZ, lengths in the model's units.
    double UY = 1.0;
    double UZ = 1.0;
    bool AverageDiameter = true;

    void Load(const TGroupData& model);

    // The cap movement choice and its fields apply unless the effects are ignored.
    bool MovementEnabled() const { return Treatment != TTreatment::Ignore; }
    bool ReferenceFieldsEnabled() const { return ReferenceMovement; }
    bool AverageDiameterEnabled() const { return Treatment == TTreatment::Automatic; }

    // The code of the choices: 0 ignored, 1 and 3 automatic, 2 and 4
    // specified, 3 and 4 with the reference movement; the code given for no
    // choice.
    int Code(int unchosen) const;

    // Writes the options into the model, UY, UZ and the diameter choice also
    // while they are disabled. Marks the model changed when it then holds
    // other values; true when it did.
    bool Store(TGroupData& model) const;
};
