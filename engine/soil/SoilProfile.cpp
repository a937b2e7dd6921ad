/*
 * Turns the layers of the soil input into a list sorted from the top down, checks them and fills
 * their zero values with estimates. The constructor does all of this work and later calls only
 * read the result. A fault does not stop it: refusals pile up so that one run can report them
 * together, and a caller has to look at Refused() before it uses the layers. Estimates need the
 * weight and strength of the soil above, so the layers are placed first and then checked from the
 * top down.
 */
#include "SoilProfile.h"

#include "FormatValue.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// "at the top", "at the bottom", "at the top and the bottom".
std::string WhereInLayer(bool top, bool bottom) {
    if (top && bottom)
        return "at the top and the bottom of the layer";
    return std::string("at the ") + (top ? "top" : "bottom") + " of the layer";
}

// The values run straight between a layer's rows, so one trapezoid is exact. The range is cut to
// the layer first: for a layer from 2 to 6 with values 10 to 30, the range 0 to 4 becomes 2 to 4
// and gives 2 * 0.5 * (10 + 20) = 30.
double Integral(const TSoilLayer& layer, int column, double from, double to) {
    const double a = std::max(from, layer.Top);
    const double b = std::min(to, layer.Bottom);
    // Covers a range outside the layer, a reversed range and a layer whose bottom lies above its
    // top: each adds nothing.
    if (!(b > a))
        return 0.0;
    return (b - a) * 0.5 * (layer.ValueAt(column, a) + layer.ValueAt(column, b));
}

} // namespace

TSoilValues TSoilLayer::ValuesAt(double x) const {
    const double span = Bottom - Top;
    // Clamping holds the row values beyond the layer's ends, and a layer without a positive
    // thickness takes row 0, which avoids a division by zero.
    const double f = span > 0 ? std::clamp((x - Top) / span, 0.0, 1.0) : 0.0;
    TSoilValues values;
    for (int c = 0; c < SoilColumn::Count; ++c)
        values[c] = Rows[0][c] + (Rows[1][c] - Rows[0][c]) * f;
    // These two are taken back from row 0 after the loop has interpolated them: a choice is a
    // code, and a value between two codes would name neither.
    values[SoilColumn::Choice] = Rows[0][SoilColumn::Choice];
    values[SoilColumn::Gsi] = Rows[0][SoilColumn::Gsi];
    return values;
}

double TSoilLayer::ValueAt(int column, double x) const {
    const double span = Bottom - Top;
    const double f = span > 0 ? std::clamp((x - Top) / span, 0.0, 1.0) : 0.0;
    return Rows[0][column] + (Rows[1][column] - Rows[0][column]) * f;
}

// Needs Model to be set, so a layer of unknown type cannot be named through it.
std::string TSoilLayer::Subject() const {
    return "soil layer " + IntToText(Number) + " (" + std::string(Model->Name) + ")";
}

TSoilProfile::TSoilProfile(const TSoilInput& input) : fInput(input) {
    ReadLayers();
    // The layers are sorted by now, so the first rock found is the shallowest one.
    for (const TSoilLayer& layer : fLayers)
        if (layer.Model->Rock) {
            fRockTop = layer.Top;
            break;
        }
    AddRemarks();
    // Both lists grow by one entry per set, faulty or not. PySet relies on this to find a set and
    // its fault under the same index.
    for (const TUserPySet& set : fInput.PySets) {
        std::string why;
        fPySets.push_back(TUserPySetCurves::Make(set, why));
        fPySetFaults.push_back(why);
    }
}

// Only records the refusal; the caller has to leave its own check.
void TSoilProfile::Refuse(const TSoilLayer& layer, std::string column, std::string reason) {
    TSoilRefusal refusal;
    refusal.Layer = layer.Number;
    refusal.Column = std::move(column);
    refusal.Reason = std::move(reason);
    // Reads the reason from the record because the parameter has already been moved from.
    refusal.Text = layer.Subject() + ": " + refusal.Reason;
    fRefusals.push_back(std::move(refusal));
}

void TSoilProfile::ReadLayers() {
    // The pointers lead into fInput.Layers, which must not change while they are in use.
    std::vector<const TSoilLayerData*> order;
    for (const TSoilLayerData& data : fInput.Layers) {
        // A layer of no thickness (the blank row of a new model) holds no soil.
        if (data.Bottom == data.Top)
            continue;
        // Such a layer gets no entry in fLayers, since the code after this follows Model without a
        // test. Its refusal is put together by hand because Subject() needs the model too.
        if (!SoilModel(data.Type)) {
            fRefusals.push_back({data.Number, 0, "Soil Type",
                                 "the soil type " + IntToText(data.Type) + " is unknown",
                                 "soil layer " + IntToText(data.Number) + ": the soil type " +
                                     IntToText(data.Type) + " is unknown"});
            continue;
        }
        order.push_back(&data);
    }
    // Layers with equal tops keep their order in the table.
    std::ranges::stable_sort(order, {}, [](const TSoilLayerData* d) { return d->Top; });
    for (const TSoilLayerData* data : order) {
        TSoilLayer layer;
        layer.Number = data->Number;
        layer.Model = SoilModel(data->Type);
        layer.Top = data->Top;
        layer.Bottom = data->Bottom;
        layer.Rows = data->Rows;
        layer.Choice = data->Choice;
        layer.ChoiceText = data->ChoiceText;
        // An entered modulus serves static and cyclic loading alike. Only an estimate can make the
        // two differ, and Estimate then overwrites this copy.
        for (TSoilValues& row : layer.Rows)
            row[SoilColumn::CyclicModulus] = row[SoilColumn::Modulus];
        // A refused layer still joins the list, so its columns are checked as well. Layers that
        // just touch do not overlap: a top at 5 under a bottom at 5 passes.
        if (data->Bottom < data->Top)
            Refuse(layer, "Depth for Bottom of Soil Layer", "its bottom lies above its top");
        else if (!fLayers.empty() && layer.Top < fLayers.back().Bottom)
            Refuse(layer, "Depth for Top of Soil Layer",
                   "it overlaps " + fLayers.back().Subject());
        fLayers.push_back(std::move(layer));
    }
    // A second loop, because an estimate integrates over the layers from the top of the soil.
    // Running downwards, it finds the zero values of the layers above already replaced.
    for (size_t k = 0; k < fLayers.size(); ++k) {
        // Sorting may have changed the positions, so the source record is found by its number.
        const auto data = std::ranges::find(fInput.Layers, fLayers[k].Number,
                                            &TSoilLayerData::Number);
        CheckLayer(fLayers[k], *data);
    }
}

void TSoilProfile::CheckLayer(TSoilLayer& layer, const TSoilLayerData& data) {
    const TSoilModel& model = *layer.Model;
    if (!model.Unavailable.empty()) {
        Refuse(layer, "Soil Type",
               "soil model " + std::string(model.Name) + " is not available in this engine: " +
                   std::string(model.Unavailable));
        return;
    }
    for (const TModelColumn& column : model.Columns) {
        // The limits of the axial curves matter only when those curves are generated; otherwise a
        // zero there must not refuse the layer.
        const bool axial = column.Index == SoilColumn::SideFriction ||
                           column.Index == SoilColumn::TipResistance;
        if (axial && !fInput.Options.GeneratedAxial)
            continue;
        // The count and the reason together single out a zero refused with the column's own
        // reason. After a negative or non-finite value the remaining columns are still checked.
        const size_t refused = fRefusals.size();
        if (CheckColumn(layer, column)) {
            if (column.Use == TColumnUse::Estimated)
                Estimate(layer, data, column);
        } else if (!column.ZeroReason.empty() && fRefusals.size() > refused &&
                   fRefusals.back().Reason == column.ZeroReason) {
            // The layer asks for an option that is not built: the columns
            // of the other option do not matter.
            return;
        }
    }
}

// Returns true when the column can be used or estimated, and false after exactly one refusal. A
// zero passes here unless the column is Required.
bool TSoilProfile::CheckColumn(const TSoilLayer& layer, const TModelColumn& column) {
    const std::string name(column.Name);
    const double top = layer.Rows[0][column.Index];
    const double bottom = layer.Rows[1][column.Index];
    // Has to come first: comparisons with NaN are false, so it would slip through the tests below.
    if (!std::isfinite(top) || !std::isfinite(bottom)) {
        Refuse(layer, name, name + " is not a number");
        return false;
    }
    if (top < 0 || bottom < 0) {
        Refuse(layer, name, name + " is negative " + WhereInLayer(top < 0, bottom < 0));
        return false;
    }
    if (column.Use == TColumnUse::Required && (top == 0 || bottom == 0)) {
        if (!column.ZeroReason.empty())
            Refuse(layer, name, std::string(column.ZeroReason));
        else
            Refuse(layer, name,
                   name + " is 0 " + WhereInLayer(top == 0, bottom == 0) +
                       "; the model needs a value above 0 and has no estimate for it");
        return false;
    }
    // The tangent of the angle grows without bound towards 90 degrees.
    if (column.Index == SoilColumn::Friction && (top >= 90 || bottom >= 90)) {
        Refuse(layer, name, name + " is 90 degrees or more");
        return false;
    }
    if (layer.Model->Rock && column.Index == SoilColumn::Index && (top > 100 || bottom > 100)) {
        Refuse(layer, name, name + " lies above 100");
        return false;
    }
    return true;
}

// Reads the rows as they stand, so an estimate already made for an earlier column of the model is
// seen by the later ones.
TEstimateBasis TSoilProfile::BasisAt(const TSoilLayer& layer, int row) const {
    const double x = row == 0 ? layer.Top : layer.Bottom;
    const double top = Top();
    TEstimateBasis basis;
    basis.Units = fInput.Units;
    basis.Strength = layer.Rows[row][SoilColumn::Strength];
    basis.Friction = layer.Rows[row][SoilColumn::Friction];
    basis.Stress = WeightIntegral(top, x);
    // The mean is taken over the whole depth, with layers that are not cohesive counting as 0: 2
    // of sand over 2 of clay of strength 50 gives 100 / 4 = 25 at the bottom. At the very top
    // there is no length to divide by, so the row's own strength stands in.
    basis.AverageStrength = x > top ? StrengthIntegral(top, x) / (x - top) : basis.Strength;
    return basis;
}

void TSoilProfile::Estimate(TSoilLayer& layer, const TSoilLayerData& data,
                            const TModelColumn& column) {
    const int c = column.Index;
    // Noted before the rows are overwritten, as the message below still has to tell which ends
    // were zero.
    const bool zero[2] = {layer.Rows[0][c] == 0, layer.Rows[1][c] == 0};
    if (!zero[0] && !zero[1])
        return;
    const bool si = fInput.Units.SI;
    const std::string& units = data.Units[c];
    const TEstimator cyclic = c == SoilColumn::Modulus ? layer.Model->CyclicModulus : nullptr;
    std::string values[2];
    std::string cyclicValues[2];
    for (int r = 0; r < 2; ++r) {
        if (!zero[r])
            continue;
        const TEstimateBasis basis = BasisAt(layer, r);
        layer.Rows[r][c] = column.Estimate(basis);
        values[r] = FormatTableValue(layer.Rows[r][c], units, si);
        // Keeps the cyclic copy in step with the new estimate; without an estimator of its own it
        // takes the static value.
        if (c == SoilColumn::Modulus)
            layer.Rows[r][SoilColumn::CyclicModulus] = cyclic ? cyclic(basis) : layer.Rows[r][c];
        if (cyclic)
            cyclicValues[r] =
                FormatTableValue(layer.Rows[r][SoilColumn::CyclicModulus], units, si);
    }
    // Two estimates are named only when their formatted texts differ. With a single zero end the
    // sentence closes with "there", pointing back to that end.
    auto used = [&](const std::string (&v)[2]) {
        if (zero[0] && zero[1] && v[0] != v[1])
            return "the estimates " + v[0] + " (top) and " + v[1] + " (bottom) are used";
        return "the estimate " + v[zero[0] ? 0 : 1] + " is used" +
               (zero[0] && zero[1] ? "" : " there");
    };
    const std::string name(column.Name);
    std::string text = layer.Subject() + ": " + name + " is 0 " + WhereInLayer(zero[0], zero[1]) +
                       "; " + used(values);
    if (cyclic)
        text += ", and under cyclic loading " + used(cyclicValues);
    TSoilNote note;
    note.Layer = layer.Number;
    note.Column = name;
    // Both rows go into the note, so an end that was entered stands beside the estimated one.
    note.Top = TableValue(layer.Rows[0][c], units, si);
    note.Bottom = TableValue(layer.Rows[1][c], units, si);
    note.Text = text + ".";
    fNotes.push_back(std::move(note));
}

void TSoilProfile::AddRemarks() {
    std::set<int> seen;
    for (const TSoilLayer& layer : fLayers) {
        const TSoilModel& model = *layer.Model;
        // The insertion comes last in the condition, so a type is marked as seen only when its
        // remark is really added. The note carries the number of the uppermost layer of that type.
        if (model.Remark.empty() || !model.Unavailable.empty() || !seen.insert(model.Type).second)
            continue;
        TSoilNote note;
        note.Layer = layer.Number;
        note.Text = std::string(model.Name) + ": " + std::string(model.Remark) + ".";
        fNotes.push_back(std::move(note));
    }
}

// Depends on the loading, so the notes are made anew on each call and not kept in fNotes.
TSoilNotes TSoilProfile::LoadingNotes(const TLoading& loading) const {
    TSoilNotes notes;
    if (!loading.Cyclic)
        return notes;
    std::set<int> seen;
    for (const TSoilLayer& layer : fLayers) {
        const TSoilModel& model = *layer.Model;
        if (model.Cyclic || !model.Unavailable.empty() || !seen.insert(model.Type).second)
            continue;
        TSoilNote note;
        note.Layer = layer.Number;
        note.Text = std::string(model.Name) +
                    ": the model has no cyclic variant; its static curve is used under cyclic "
                    "loading.";
        notes.push_back(std::move(note));
    }
    return notes;
}

double TSoilProfile::Top() const {
    return fLayers.empty() ? 0.0 : fLayers.front().Top;
}

int TSoilProfile::LayerAt(double x) const {
    // Layers are few (at most 20): a scan is as fast as a search.
    int found = -1;
    for (size_t k = 0; k < fLayers.size(); ++k) {
        const TSoilLayer& layer = fLayers[k];
        // The tolerance grows with the coordinate but never falls below 1e-9, so rounding cannot
        // push a point off a boundary.
        const double eps = 1e-9 * std::max(1.0, std::abs(x));
        if (x >= layer.Top - eps && x < layer.Bottom - eps)
            return static_cast<int>(k);
        // Remembers a layer that ends at x in case no layer starts there. With layers 0 to 5 and 5
        // to 8, x = 5 returns the second layer from the test above, while x = 8 is answered from
        // here.
        if (x >= layer.Top - eps && x <= layer.Bottom + eps)
            found = static_cast<int>(k);
    }
    return found;
}

// Gaps between layers weigh nothing, and a range given backwards yields 0.
double TSoilProfile::WeightIntegral(double from, double to) const {
    double sum = 0.0;
    for (const TSoilLayer& layer : fLayers)
        sum += Integral(layer, SoilColumn::Weight, from, to);
    return sum;
}

// Column 1 is an undrained strength only in cohesive models, so the others are left out of the
// sum.
double TSoilProfile::StrengthIntegral(double from, double to) const {
    double sum = 0.0;
    for (const TSoilLayer& layer : fLayers)
        if (layer.Model->Cohesive)
            sum += Integral(layer, SoilColumn::Strength, from, to);
    return sum;
}

// Leaves why untouched on success. The pointer leads into this profile and must not outlive it.
const TUserPySetCurves* TSoilProfile::PySet(int number, std::string& why) const {
    if (number < 1 || number > static_cast<int>(fPySets.size())) {
        why = "p-y curve set " + IntToText(number) + " does not exist";
        return nullptr;
    }
    const std::optional<TUserPySetCurves>& set = fPySets[number - 1];
    if (!set) {
        why = "p-y curve set " + IntToText(number) + ": " + fPySetFaults[number - 1];
        return nullptr;
    }
    return &*set;
}
