#include "loading/EnvelopeOptions.h"

#include <algorithm>

void TEnvelopeOptions::Load(const TEnvelopeCodes& codes, int count) {
    fEnabled = count >= 2;
    fCalculate = fEnabled && codes.Calculate > 0;
    fPrint = DecodePrintingCode(codes.PrintCode);
    SetPrintIncrement(codes.PrintIncrement);
}

void TEnvelopeOptions::SetCount(int count) {
    fEnabled = count >= 2;
    if (!fEnabled)
        fCalculate = false;
}

TEnvelopeCodes TEnvelopeOptions::Codes() const {
    // A print place that is not shown (the cap or its elements) keeps its choice.
    return {PrintEnabled() ? 1 : 0, EncodePrintingCode(fPrint), fIncrement};
}

void TEnvelopeOptions::SetPrintIncrement(int value) {
    fIncrement = std::clamp(value, MinIncrement, MaxIncrement);
}
