#pragma once

#include "model/SectionColumns.h"

#include <array>
#include <optional>
#include <string>

// The entry fields of the elastic section editor and the Sections columns they
// show. Every value has a top field and, but for Thickness, a bottom field for
// the bottom of a tapered section.

// In the order in which a section is loaded.
enum class TElasticField {
    EqDiameter,
    VoidDiameter,
    WidthEdit,
    Depth,
    VoidWidth,
    VoidDepth,
    FlangeThickness,
    WebThickness,
    Thickness,
    ShearModulus,
    YoungModulus,
    Area,
    Perimeter,
    Inertiazz,
    Inertiayy,
    Polarxx,
    GJ,
    BendingMoment,
    ShearCapacity,
    BendingMomentyy,
    ShearCapacityZ,
    PoissonRatio,
};
inline constexpr int kElasticFieldCount = 22;

enum class TSectionSide { Top, Bottom };

struct TElasticFieldDef {
    TElasticField Field;
    const char* Name;       // of the top field
    const char* BottomName; // of the bottom field; nullptr when there is none
    const char* Caption;
    const char* UnitsString;     // "" for a plain number
    const char* KipsUnitsString; // with forces shown in kips
    int TopColumn;
    int BottomColumn; // -1 when there is none
    // Stored in pounds and shown in kips when the model shows forces in kips.
    bool InKips;
};

const std::array<TElasticFieldDef, kElasticFieldCount>& ElasticFields();
const TElasticFieldDef& ElasticFieldDef(TElasticField field);

// The shape dimensions: a change repaints the drawing and, with automatic
// calculation, recomputes the properties.
bool IsDimensionField(TElasticField field);

// The value of one entry field. A value loaded from the table keeps the stored
// number it came from, so that a field the user leaves alone stores back
// exactly what it held, also beyond the eight digits the field shows.
class TFieldValue {
public:
    double Shown() const { return fShown; }
    const std::optional<double>& Loaded() const { return fLoaded; }
    void Load(double shown, double stored) {
        fShown = shown;
        fLoaded = stored;
    }
    // A new value: the loaded number no longer applies (unless it is the same).
    void Set(double shown) {
        if (shown == fShown)
            return;
        fShown = shown;
        fLoaded.reset();
    }

private:
    double fShown = 0;
    std::optional<double> fLoaded;
};

// The values of one side (top or bottom) of a section, as its fields show them.
class TSectionValues {
public:
    double operator[](TElasticField field) const { return At(field).Shown(); }
    TFieldValue& At(TElasticField field) { return fValues[static_cast<int>(field)]; }
    const TFieldValue& At(TElasticField field) const { return fValues[static_cast<int>(field)]; }
    // A value typed by the user or copied: kept exactly.
    void Set(TElasticField field, double value) { At(field).Set(value); }
    // A result written into its field: it keeps what the field shows
    // (ShownEntryValue); NaN leaves the field as it was.
    void SetComputed(TElasticField field, double value);

private:
    std::array<TFieldValue, kElasticFieldCount> fValues{};
};
