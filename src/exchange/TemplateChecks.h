#pragma once

#include <optional>
#include <string>
#include <vector>

class TGridTable;

// The checks of the template dialog's OK and the existing properties it
// offers when it modifies a model.

struct TTemplateCheck {
    // A new pile property is defined (a new model, none to choose from, or
    // "Define new pile properties").
    bool NewProperty = true;
    double PileLength = 0;
    double PileDiam = 0;
    double Young = 0;
    int SectionType = 1;
    double TargetY = 0;
    double TargetZ = 0;
    double ReferY = 0;
    double ReferZ = 0;
    // The rows the 3-D and the 2-D layout tables hold.
    int MaxPiles3D = 0;
    int MaxRows2D = 0;
};

// The first check that fails: its message and the field that takes the focus.
struct TTemplateFault {
    std::string Message;
    std::string Field;
};

std::optional<TTemplateFault> CheckTemplate(const TTemplateCheck& check);

// The pile properties offered (1 to the rows of PileType); none when the
// table has no row or its one row has no length (a new model's placeholder).
std::vector<int> ExistingPileProperties(const TGridTable& pileType);
// The numbers of the elastic sections among the first `count` sections.
std::vector<int> ElasticSectionChoices(const TGridTable& sections, int count);
