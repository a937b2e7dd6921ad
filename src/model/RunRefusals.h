#pragma once

#include <string>
#include <vector>

class TGroupData;
class TMainTables;

// One thing of a model that the engine does not analyse: what the reason
// holds for (the whole model, one load case, one case's foundation stiffness
// or one combination), why, and where the user changes it.
struct TRunRefusal {
    enum class TScope { Model, LoadCase, CaseStiffness, Combination };
    TScope Scope = TScope::Model;
    // The 1-based load case or combination; 0 for the whole model.
    int Row = 0;
    // A phrase for the run notes ("a pile cap embedded in the soil is not
    // modelled").
    std::string Reason;
    // The menu path of the table or dialog where it is changed
    // ("Data > Pile-Cap Options").
    std::string Place;
};

// The engine's refusal rules, the one list that the engine and the check
// before a run both use: every reason why the engine will not analyse the
// model, a case, a case's foundation stiffness or a combination, each once
// per scope, in the order of the model's tables. Empty when the engine
// analyses everything the model asks for.
std::vector<TRunRefusal> RunRefusals(const TGroupData& model, const TMainTables& tables);

// The refusals of one scope and row joined for the run notes ("a; b"); empty
// when there are none.
std::string JoinedReasons(const std::vector<TRunRefusal>& refusals, TRunRefusal::TScope scope,
                          int row = 0);

// One line of the check before a run: the reason as a sentence start and
// where it is changed ("A pile cap embedded in the soil is not modelled:
// Data > Pile-Cap Options"), prefixed by the case or combination it holds for.
std::string RefusalLine(const TRunRefusal& refusal);
