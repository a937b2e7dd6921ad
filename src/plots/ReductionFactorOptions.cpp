/*
 * Splits the model's single code IFA into two separate choices, the treatment and the reference
 * movement, and joins them again when the options are stored.
 */
#include "plots/ReductionFactorOptions.h"

#include "model/GrpData.h"
#include "plots/ModelOptionWriter.h"

namespace {

using TTreatment = TReductionFactorOptions::TTreatment;

std::optional<TTreatment> TreatmentOf(int code) {
    switch (code) {
    case 0:
        return TTreatment::Ignore;
    case 2:
    case 4:
        return TTreatment::Specify;
    case 1:
    case 3:
        return TTreatment::Automatic;
    default:
        return std::nullopt;
    }
}

} // namespace

void TReductionFactorOptions::Load(const TGroupData& model) {
    Treatment = TreatmentOf(model.IFA);
    // Codes 3 and 4 are 1 and 2 with the reference movement added: 4 loads as Specify with this
    // flag true, and Code turns that back into 4.
    ReferenceMovement = model.IFA == 3 || model.IFA == 4;
    UY = model.IFADY;
    UZ = model.IFADZ;
    AverageDiameter = model.IFADIAM == 1;
}

int TReductionFactorOptions::Code(int unchosen) const {
    if (!Treatment)
        return unchosen;
    switch (*Treatment) {
    case TTreatment::Ignore:
        return 0;
    case TTreatment::Specify:
        return ReferenceMovement ? 4 : 2;
    case TTreatment::Automatic:
        return ReferenceMovement ? 3 : 1;
    }
    return unchosen;
}

bool TReductionFactorOptions::Store(TGroupData& model) const {
    TModelOptionWriter writer;
    // The model's present code is passed in, so an unrecognised 7 is written back as 7.
    writer.Write(model.IFA, Code(model.IFA));
    writer.Write(model.IFADY, UY);
    writer.Write(model.IFADZ, UZ);
    writer.Write(model.IFADIAM, AverageDiameter ? 1 : 0);
    return writer.Finish();
}
