#pragma once

#include <string>

// The variables of the push-over plots as the conversion names and scales
// them: the caption before its unit part, the kind of quantity (its factor
// and unit part) and, for pile variables, the family of the plot's title.

enum class TQuantityKind { None, Length, Force, Moment, LineLoad, Stress, Rigidity };
enum class TPileFamily { None, Movement, InternalForce, Stress, Rigidity, DistributedLoad };

struct TPushOverVariable {
    const char* Caption = ""; // the whole caption for kind None
    TQuantityKind Kind = TQuantityKind::None;
    TPileFamily Family = TPileFamily::None;
};

// A code outside a table names no variable: an empty caption, kind None.
TPushOverVariable PileVariable(bool threeD, int code);
TPushOverVariable CapVariable(bool threeD, int code);
TPushOverVariable HeadVariable(bool threeD, bool global, int code);
TPushOverVariable HorizontalVariable(bool threeD, int code);

// The title texts of a pile family: " Pile Movement vs Distance" (long) or
// " Pile Movement" (short).
std::string FamilyTitle(TPileFamily family, bool longText);
// " Cap Force" or " Cap Movement"; " Pile Head Movement", " Pile Head
// Force" or " Pile Head Stress".
std::string CapTitle(bool threeD, int code);
std::string HeadTitle(bool threeD, int code);

// The display factors of the units: depth, plotted length, force.
struct TDisplayFactors {
    double Depth = 1;
    double Length = 1;
    double Force = 1;
};
double KindFactor(TQuantityKind kind, const TDisplayFactors& f);
// The caption with its unit part from the labels of the plotted length and
// the force ("Moment z dir (Kip-ft)").
std::string VariableCaption(const TPushOverVariable& v, const std::string& L, const std::string& F);
