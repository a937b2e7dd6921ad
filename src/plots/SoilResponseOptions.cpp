/*
 * Copies the soil response settings out of the model, keeps the increment count in range while it
 * is edited, and writes the settings back.
 */
#include "plots/SoilResponseOptions.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "plots/ModelOptionWriter.h"

#include <algorithm>

void TSoilResponseOptions::Load(const TGroupData& model) {
    CreateFile = model.KodeSoilR == 1;
    BinaryFile = model.KodeBin == 1;
    // A model value of 500 becomes 100 here, and Store then writes 100 back.
    SetIncrements(model.NodeSoilR);
    LateralUserDefined = model.KodeLatR == 1;
    AxialUserDefined = model.KodeAxiR == 1;
}

void TSoilResponseOptions::SetIncrements(int value) {
    fIncrements = std::clamp(value, MinIncrements, MaxIncrements);
}

void TSoilResponseOptions::StepIncrements(int delta) {
    // At 100 a step of 1 asks for 101 and is clamped to 100 again.
    SetIncrements(fIncrements + delta);
}

bool TSoilResponseOptions::EditIncrements(std::string_view text) {
    if (text.empty())
        return false;
    SetIncrements(TextToInt(text));
    return true;
}

std::string TSoilResponseOptions::IncrementsText() const {
    return IntToText(fIncrements);
}

bool TSoilResponseOptions::Store(TGroupData& model) const {
    TModelOptionWriter writer;
    writer.Write(model.KodeSoilR, CreateFile ? 1 : 0);
    writer.Write(model.KodeBin, BinaryFile ? 1 : 0);
    writer.Write(model.NodeSoilR, fIncrements);
    // Without a file, changes made to these two flags stay in the working copy and the model keeps
    // its own values.
    if (CreateFile) {
        writer.Write(model.KodeLatR, LateralUserDefined ? 1 : 0);
        writer.Write(model.KodeAxiR, AxialUserDefined ? 1 : 0);
    }
    return writer.Finish();
}
