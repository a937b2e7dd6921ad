/*
 * Translates between the numberings of a steel shape: the item in the type list, the family
 * number, and the position within the family. Item to family goes through AISCshow, and the way
 * back is a search over the same items. Names, stored shapes and kinds are then looked up in the
 * database by family and position.
 */
#include "section/SteelShapeLists.h"

#include "section/SteelShapeFields.h"

std::vector<std::string> SteelShapeTypeNames() {
    std::vector<std::string> names;
    for (int item = 0; item < TSteelShapeDatabase::OfferedFamilyCount(); ++item)
        names.push_back(TSteelShapeDatabase::AISCtype()[SteelShapeTypeFamily(item)]);
    return names;
}

int SteelShapeTypeFamily(int typeItem) {
    // The range check comes before the lookup, so that an item of -1 does not index AISCshow.
    if (typeItem < 0 || typeItem >= TSteelShapeDatabase::OfferedFamilyCount())
        return -1;
    return TSteelShapeDatabase::AISCshow()[typeItem];
}

int SteelShapeTypeItem(int family) {
    for (int item = 0; item < TSteelShapeDatabase::OfferedFamilyCount(); ++item)
        if (SteelShapeTypeFamily(item) == family)
            return item;
    return 0;
}

std::vector<std::string> SteelShapeNames(const TSteelShapeDatabase& shapes, int typeItem) {
    const int family = SteelShapeTypeFamily(typeItem);
    if (family < 0)
        return {};
    return shapes.Names(family);
}

int StoredSteelShapePosition(const TSteelShapeDatabase& shapes, int family, int position,
                             const std::string& name) {
    if (name.empty())
        return shapes.Row(family, position) >= 0 ? position : -1;
    // The records of a family follow one another from this row on, so position i is row first + i;
    // the result is i, not the row.
    const int first = shapes.AISCindex(family);
    for (int i = 0; i < shapes.FamilyRecordCount(family); ++i)
        if (shapes.AISCproperties()[first + i][ShapeField::Name] == name)
            return i;
    return -1;
}

int SteelShapeKind(const TSteelShapeDatabase& shapes, int family, int position, bool storedRound) {
    switch (family) {
    case sfL:
    case sf2L:
        return 0;
    case sfHSS: {
        const int row = shapes.Row(family, position);
        // The record decides whenever there is one; storedRound counts only without a row.
        const bool round =
            row >= 0 ? IsRoundSteelShape(family, shapes.AISCproperties()[row]) : storedRound;
        return round ? 3 : 2;
    }
    case sfPIPE:
        return 3;
    default:
        return family >= 0 && family < SteelShapeFamilyCount ? 1 : 0;
    }
}
