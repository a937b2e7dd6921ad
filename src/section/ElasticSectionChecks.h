#pragma once

#include "section/ElasticSectionFields.h"

#include <optional>
#include <string>

// The first check an elastic section fails: the message shown to the user and
// the field that gets the focus.
struct TSectionCheckFailure {
    std::string Message;
    TElasticField Field;
};

// The checks that "Close" runs on the top values of a section of the given
// type, in their order: dimensions that must be positive or smaller than
// others, inner dimensions, thicknesses and moduli that cannot be negative,
// then the properties (Inertia yy and GJ only in a three-dimensional
// model). The bottom of a tapered section is not checked.
std::optional<TSectionCheckFailure> CheckSectionValues(int sectiontype, bool threeDimensional,
                                                       const TSectionValues& top);
