#pragma once

// Where the results of a case, a combination or an envelope are printed. The
// printing code holds one decimal digit per place, each 0 or 1:
// cap + 10 x pile heads + 100 x along piles + 1000 x cap elements.
struct TPrintChoices {
    bool AtPileCap = false;
    bool AtPileHeads = false;
    bool AlongPiles = false;
    bool AtPileCapElements = false;

    bool operator==(const TPrintChoices&) const = default;
};

// The digits are taken from the thousands down, each by rounding division of
// what the higher digits leave; a digit equal to 1 sets its choice.
TPrintChoices DecodePrintingCode(int code);
int EncodePrintingCode(const TPrintChoices& choices);
