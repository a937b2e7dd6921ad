#pragma once

#include "section/SteelShapeDatabase.h"

#include <string>
#include <vector>

// The steel-shape lists of both section editors: the type list offers the
// six families W, M, S, HP, HSS and PIPE (item i shows family AISCshow[i]),
// the name list the shapes of the chosen type. No item chosen is -1; an
// operation given no item does nothing.

// The texts of the type list.
std::vector<std::string> SteelShapeTypeNames();

// The family an item of the type list shows; -1 for no item.
int SteelShapeTypeFamily(int typeItem);

// The item of the type list that shows a family; the first item when none
// does.
int SteelShapeTypeItem(int family);

// The names of the type at typeItem, every record of its family in order (the
// name list of UpdateNameComboBox); none for no item.
std::vector<std::string> SteelShapeNames(const TSteelShapeDatabase& shapes, int typeItem);

// Where a stored shape stands in its family's name list: found by its stored
// name, since the stored position may count the records of an older edition
// of the database; by the stored position only when the name is empty. -1
// when the family holds no such shape.
int StoredSteelShapePosition(const TSteelShapeDatabase& shapes, int family, int position,
                             const std::string& name);

// The steel-shape kind of the shape at a position of a family (AISCTyped):
// 0 a shape the editors neither show nor draw ("L", "2L", a family outside
// the 13), 1 I-shaped (flanges and web), 2 a rectangular tube, 3 round (a
// round tube or a pipe). A tube at no position of the database is round when
// storedRound says so.
int SteelShapeKind(const TSteelShapeDatabase& shapes, int family, int position, bool storedRound);
