#pragma once

#include "loading/PrintingCode.h"

// The envelope choices of the load cases or of the combinations as their list
// dialogs show them: whether the envelopes are computed, where they are
// printed and every how many nodes along the piles. The model keeps them as
// three codes (KodeCASESEnv, KodeCASESEnvPrint, KodeCASESEnvPrintInc and the
// KodeCOMBS... trio).
struct TEnvelopeCodes {
    int Calculate = 0; // 1: compute the envelopes
    int PrintCode = 0;
    int PrintIncrement = 1;

    bool operator==(const TEnvelopeCodes&) const = default;
};

class TEnvelopeOptions {
public:
    static constexpr int MinIncrement = 1;
    static constexpr int MaxIncrement = 100;

    // Count: the number of cases (combinations) in the list; envelopes need
    // two. The increment is shown within its limits.
    void Load(const TEnvelopeCodes& codes, int count);
    // The list changed its length: with fewer than two entries the envelopes
    // can no longer be chosen and are switched off.
    void SetCount(int count);
    // What the model stores; envelopes that cannot be chosen are not computed.
    TEnvelopeCodes Codes() const;

    // The choice of computing the envelopes is offered.
    bool Enabled() const { return fEnabled; }
    bool Calculate() const { return fCalculate; }
    void SetCalculate(bool value) { fCalculate = value; }
    // The print places and the output variables are offered while the
    // envelopes are chosen; the increment while "Along Piles" is checked.
    bool PrintEnabled() const { return fEnabled && fCalculate; }
    bool IncrementEnabled() const { return fPrint.AlongPiles; }

    const TPrintChoices& Print() const { return fPrint; }
    TPrintChoices& Print() { return fPrint; }

    int PrintIncrement() const { return fIncrement; }
    // Kept within the limits.
    void SetPrintIncrement(int value);
    // The spin buttons: one node more or fewer.
    void StepIncrement(int delta) { SetPrintIncrement(fIncrement + delta); }

private:
    bool fEnabled = false;
    bool fCalculate = false;
    TPrintChoices fPrint;
    int fIncrement = MinIncrement;
};
