/*
 * Gives the program's grids their guidance, held as constant texts and handed out by a single
 * function. SetTableHelpTexts goes through a fixed list of tables and passes each its text, and
 * for the two pile-head coordinate tables a picture as well. The constants are private to this
 * file, so a new text has no effect until a SetComments call there uses it. Two of the texts serve
 * two tables each, so a change to either one shows in both places. The soil texts speak of
 * parameters such as k, E50 and J, whose columns ShowSoilModelColumns shows or hides for each
 * model, so the two should be kept in step.
 */
#include "app/TableHelpTexts.h"

#include "tables/MainTables.h"

namespace {

// The guidance shown above the grids, "\r" a line break. The soil-model texts
// say how the values of the top and bottom of a layer are used and which
// ones the program estimates when they are left at zero.

const char* const kSoilStrength =
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "· The program uses Ultimate Unit Side Friction to generate t-z curves\r"
    "· The program uses Ultimate Unit Tip Resistance to generate q-w curves\r"
    "· Always check recommended values in Geotechnical Investigation Reports.";

// Both ends of a layer are asked for because depths between them are interpolated linearly: a unit
// weight of 18 at the top and 20 at the bottom gives 18.5 a quarter of the way down. Most of the
// soil-model texts below open with the same rule in other words.
const char* const kSoilWeight = "Please always enter soil parameters at the top and \r"
                                "the bottom of each layer.  The program will linearly \r"
                                "interpolate the data for depths between the top and \r"
                                "bottom of each layer.";

// Ties the printed curves to the last run, so input edited after that run is not reflected in them
// until the analysis is performed again.
const char* const kPYDepth2 = "Printed p-y curves will correspond to the last analysis performed";

const char* const kSoilMove1D = "* Depth is defined from top of pile";

// The number of asterisks links each note to its subject, so the order of the notes matters. Beta
// is measured up from the horizontal Y-Z plane, not from the vertical: a pile leaning 10 degrees
// off vertical has Beta 80, and one whose projection lies along Y(+) has Alpha 0. The distance is
// signed: a pile top standing 1.5 above the ground line gets +1.5, a top buried 1.5 below it gets
// -1.5.
const char* const kPile3Dxyzt =
    "*  Angle Alpha, angle from Y(+) Axis to the projection of pile on the Y-Z plane (use 0 "
    "for vertical pile)\r"
    "** Angle Beta, angle from the projection of pile on the Y-Z plane to the pile axis (use "
    "90 for vertical pile)\r"
    "*** Distance from pile top to ground line\r"
    " (+) positive if soil ground line is below the pile top\r"
    " (-) negative if soil ground line is above the pile top\r";

// Same sign rule as the third note of the 3-D text, here under a single asterisk because no angle
// notes come before it. The batter angle of the 2-D table is explained by its picture alone.
const char* const kPile2DXY = "* Distance from pile top to ground line\r"
                              " (+) positive if soil ground line is below the pile top\r"
                              " (-) negative if soil ground line is above the pile top\r";

// Shows the pattern the other soil texts follow: interpolation, then the parameters peculiar to
// the model, then side friction and tip resistance. Zero stands for "not given" only where the
// text says so, here for E50 and the two unit resistances. Cohesion, which this model's table also
// shows, gets no such offer, so a zero there is not described as a request for an estimate.
const char* const kNSoilSoftClay =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate value for Strain Factor E50 if zero input value is "
    "entered.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Differs from the soft clay text in offering an estimate for k as well as E50, since the table of
// this model shows both columns.
const char* const kNSoilStiffClaywFree =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "p-y Modulus, k, and Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for p-y Modulus, k, and Strain Factor E50 if "
    "zero input values are entered.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Leaves k out, in contrast to the text for stiff clay with free water, because the k column is
// hidden for this model and only E50 can be left at zero for an estimate.
const char* const kNSoilStiffClaywoFree =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Strain Factor E50 if zero input value is "
    "entered.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Worded without naming a particular sand model, which lets the API sand table use it too. Of the
// two strength parameters on show, only k may be left at zero for an estimate; the friction angle
// is not mentioned as one the program fills in.
const char* const kNewSoilSand =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "p-y Modulus, k:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate value for p-y Modulus, k, if zero input value is "
    "entered.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// A layer of this type carries no strength data of its own, as its table shows only the weight and
// the two unit resistances. The curves come from elsewhere: the option has to be checked, a set
// defined, and that set assigned under Pile Groups. The weight still matters, because it adds to
// the vertical effective stress of the layers underneath. No estimate is offered here for side
// friction or tip resistance.
const char* const kNewSoilUser =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Values of effective unit weight are used to compute vertical effective stresses in "
    "layers below this layer.\r"
    "The option, Enter User-defined p-y curves, must be checked and Set of Soil Resistance "
    "p-y curves \r"
    "must de defined. The User-defined curve assigned under Pile Groups will be used \r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// The strength range starts where that of the weak rock text ends, at 5000 kPa, so a limestone of
// 8000 kPa belongs here and a claystone of 3000 kPa there. The psi figures are rounded: 5000 kPa
// is about 725 psi. Keep both unit systems in step when changing a limit.
const char* const kNewSoilVuggy =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Values of effective unit weight are used to compute vertical effective stresses in "
    "layers below this layer.\r"
    "This p-y model is best used for limestones with uniaxial compressive strengths\r"
    "ranging from 5000 kPa to 16700 kPa (750 to 2500 psi).\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate unit side friction and Ultimate "
    "unit tip resistance \r"
    "  if zero input values are entered.";

// The requirement comes first because it is an exception to the habit of leaving zeros: both
// cohesion and friction angle have to be entered, and zero in either one is not a request for an
// estimate. Side friction and tip resistance may still be left at zero.
const char* const kNewSoilSilt =
    "This p-y model requires non-zero values for both cohesion and friction angle.\r"
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// The upper limit of 5000 kPa meets the lower limit in the vuggy limestone text, so a change to
// one range calls for a look at the other. The zero-for-estimate offer covers side friction and
// tip resistance only, not the rock parameters.
const char* const kNewSoilWeakRock =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "This p-y model is best used for cohesive intermediate geomaterials like claystones and "
    "silstones\r"
    "with uniaxial compressive strengths ranging from 500 kPa to 5000 kPa (75 to 750 psi).\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Builds on the text for stiff clay without free water and adds k, which shapes the start of the
// p-y curve. This is why k joins E50 in the advice here, and why the table of this model shows the
// k column that the plain one hides.
const char* const kNSoilClaywoFreeInitK =
    "This p-y model is the same as the model for Stiff Clay without Free Water, except that "
    "the k value\r"
    "is used to compute the initial portion of the p-y curve.\r"
    "Use of this model requires determination of k values by a field lateral load test.\r"
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "p-y Modulus, k, and Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for p-y Modulus, k, and Strain Factor E50 if "
    "zero input values are entered.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Explains why the table shows so little: the model works from the effective unit weight alone, so
// only the two unit resistances stand beside it and the friction angle column is hidden. The
// resistances carry no offer of an estimate, unlike those of the ordinary sand text.
const char* const kNewSoilLiqSand =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "This p-y curve model should be used for zones of soil that are liquefied by earthquake "
    "shaking.\r"
    "This p-y model uses values of effective unit weight only and does not need the friction "
    "angle.\r"
    "Note that this p-y model has been validated only for relative densities between 45 and "
    "55 percent.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// Zero has a different meaning here than in the clay and sand texts: for the maximum stress
// transfer it removes the limit instead of asking for an estimate. The text therefore makes no
// zero-for-estimate offer for any value, side friction and tip resistance included.
const char* const kNSoilElasticSubgrade =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Values of effective unit weight are used to compute vertical effective stresses in "
    "layers below this layer.\r"
    "Maximum Stress Transfer:\r"
    "- Leave as zero for no limit on stress transfer.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// Equals the soft clay text plus the J factor. J is given a recommended range but no estimate, so
// a zero there is not covered by the offer made for E50 and the unit resistances.
const char* const kNSoilSoftClayJ =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate value for Strain Factor E50 if zero input value is "
    "entered.\r"
    "J Factor:\r"
    "- Recommended values of J are between 0.25 and 0.50.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Adds k to the estimated values of the plain J text, matching the extra k column of the modified
// model, and names 0.50, the top of the recommended J range, as the value for soft clay.
const char* const kNSoilModSoftClayJ =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "p-y Modulus, k, and Strain Factor E50:\r"
    "- Always check recommended value in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for p-y Modulus, k, and Strain Factor E50 if "
    "zero input values are entered.\r"
    "J Factor:\r"
    "- Recommended values of J are between 0.25 and 0.50.\r"
    "  (Use 0.50 for Soft Clay)\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// The residual strength cell decides between the two options. With an SPT blowcount of 10 and a
// residual strength of 0, the program derives both the residual strength and Epsilon_50; with a
// non-zero residual strength, the user's own values are used, so Epsilon_50 has to be non-zero as
// well. Zero here selects a method, and no estimate is promised for side friction or tip
// resistance.
const char* const kNewSoilHybridLiqSand =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Note that this p-y model is recommended for sand with for relative densities between 45 "
    "and 55 percent.\r"
    "and depths of 6 meters (19.7 ft). Two options for using this p-y curve model are "
    "available:\r"
    "For OPTION 1 the program will compute the liquefied sand's residual strength and "
    "Epsilon_50 from the input SPT blowcount value. \r"
    "To use OPTION 1, enter effective unit weight and SPT blowcount and enter 0 for the "
    "residual strength value. \r"
    "For OPTION 2 the program use a user-defined values for residual strength and "
    "Epsilon_50. To use OPTION 2, enter non-zero \r"
    "values for effective unit weight, residual strength, and Epsilon_50. \r"
    "Please see the Technical Manual for recommended values for residual strength as a "
    "function of SPT blowcount. Recommended \r"
    "values for Epsilon_50 range from 0.0005 for stronger soils to 0.05 for weaker soils. \r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// The test type is a choice and not a quantity, so it cannot be interpolated and is taken from the
// top row alone. It also decides which column counts: with the cone test selected, values in the
// SPT, dilatometer and pressuremeter columns may stay in the grid but are ignored. The chosen
// test's values still vary linearly between the two rows.
const char* const kNewSoilPiedmont =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer, except for Soil Type.\r"
    "Select Soiil Test Type for the top of layer (Row 1) only. Any values entered for bottom "
    "of layer (Row 2) will be ignored.\r"
    "Computations will be performed using test value for soil test type selected and all "
    "other values will be ignored.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// Material index and GSI are read from Row 1 only, so they stay constant through the layer while
// the other values are interpolated. The rock mass modulus picks the option: intact 40 with mass 0
// is Option 1 and the mass modulus is computed, whereas intact 40 with mass 15 is Option 2 and the
// 40 is ignored. A "\r" standing alone after a line that already ends in one gives the blank lines
// between the sections.
const char* const kNewSoilMassiveRock =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer, except for mi and GSI.\r"
    "Enter values for Material Index and Geologic Strength Index (GSI) for the top of layer "
    "(Row 1) only. Any values entered for bottom of layer (Row 2) will be ignored.\r"
    "\r"
    "Input is always required for both input options of values of Effective Unit Weight, "
    "Uniaxial Compressive Strength, Material Index, Poisson's ratio, and Geologic Strength "
    "Index.\r"
    "OPTION 1 is to input a non-zero value of INTACT ROCK MODULUS and to enter ZERO for ROCK "
    "MASS MODULUS. In Option 1, values of Rock Mass Modulus will be computed by Korvan. \r"
    "OPTION 2 is to input a non-zero value for ROCK MASS MODULUS. In Option 2, if the input "
    "value Rock Mass Modulus is non-zero, any value entered for Intact Rock Modulus \r"
    "will be ignored. \r"
    "\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.\r"
    "- Program will help to estimate values for Ultimate Unit Side Friction and Ultimate "
    "Unit Tip Resistance \r"
    "  if zero input values are entered.";

// Has no section on the cone tip resistance, the one strength column this table shows, and offers
// no estimate for values left at zero.
const char* const kNewSoilLoess =
    "A linear interpolation with depth will be used to compute values between the top and "
    "bottom of the layer.\r"
    "Ultimate Unit Side Friction and Ultimate Unit Tip Resistance:\r"
    "- The program uses Ultimate Unit Side Friction to generate t-z curves.\r"
    "- The program uses Ultimate Unit Tip Resistance to generate q-w curves.\r"
    "- Always check recommended values in Geotechnical Investigation Reports.";

// The sign of the index carries the depth range and its size names the set: 3 applies set 3 along
// the whole pile, -3 applies the same set only within layers of the user-defined type. This is the
// assignment that the user-defined soil text refers to. The wording holds for 2-D and 3-D groups
// alike, so both tables use it.
const char* const kPileGroup2D =
    "* Soil Resistance (p-y) curve set\r"
    " Enter a positive index if the set is used throughout the depth of the pile\r"
    " Enter a negative index if the set is used only under the soil layer defined as User "
    "Defined p-y curve";

// The minimum length depends on how finely the pile is divided: with increments of 0.5, a
// distributed load should cover at least 1.0. A shorter one may not be applied as entered, hence
// the advice to compare with the output.
const char* const kDistLoad1D = "Note: Distributed load should be applied \r"
                                "  for at least two lenght increments.\r"
                                "  Please check the output results to verify applied load.";

// Only convex outlines are asked for, meaning that no corner points inward; an L-shaped cap would
// have to be split into two rectangles.
const char* const kCapSurfaces = "Please define convex surfaces.";

// Repeats the convexity rule for the table of coordinates, because that is where the shape is
// actually entered.
const char* const kCapCoordinates = "Please enter coordinates to define convex surfaces.";

} // namespace

// Needs all the listed tables to exist already, since each one is reached through its pointer
// without a check. The order of the calls does not matter between tables. A later call sets the
// general texts again, also on layout tables that have received model-specific ones in the
// meantime, so it belongs before that setup.
void SetTableHelpTexts(TMainTables& Tables, const TPicture& BatterAngle,
                       const TPicture& BatterAngle2D) {
    TMainTables& t = Tables;
    t.SoilStrength->SetComments(kSoilStrength);
    t.SoilWeight->SetComments(kSoilWeight);
    t.PYDepth2->SetComments(kPYDepth2);
    t.SoilMove1D->SetComments(kSoilMove1D);
    // Only these two tables get a picture as well as a text; take care not to swap the two, since
    // both parameters have the same type and the compiler would accept it.
    t.Pile3Dxyzt->SetHelpPicture(BatterAngle);
    t.Pile2DXY->SetHelpPicture(BatterAngle2D);
    t.Pile3Dxyzt->SetComments(kPile3Dxyzt);
    t.Pile2DXY->SetComments(kPile2DXY);
    t.NSoilSoftClay->SetComments(kNSoilSoftClay);
    t.NSoilStiffClaywFree->SetComments(kNSoilStiffClaywFree);
    t.NSoilStiffClaywoFree->SetComments(kNSoilStiffClaywoFree);
    t.NewSoilSand->SetComments(kNewSoilSand);
    t.NewSoilUser->SetComments(kNewSoilUser);
    t.NewSoilVuggy->SetComments(kNewSoilVuggy);
    t.NewSoilSilt->SetComments(kNewSoilSilt);
    // Shares the sand text; wording that fits only one of the two models would need a constant of
    // its own.
    t.NewSoilAPISand->SetComments(kNewSoilSand);
    t.NewSoilWeakRock->SetComments(kNewSoilWeakRock);
    t.NSoilClaywoFreeInitK->SetComments(kNSoilClaywoFreeInitK);
    t.NewSoilLiqSand->SetComments(kNewSoilLiqSand);
    t.NSoilElasticSubgrade->SetComments(kNSoilElasticSubgrade);
    t.NSoilSoftClayJ->SetComments(kNSoilSoftClayJ);
    t.NSoilModSoftClayJ->SetComments(kNSoilModSoftClayJ);
    t.NewSoilHybridLiqSand->SetComments(kNewSoilHybridLiqSand);
    t.NewSoilPiedmont->SetComments(kNewSoilPiedmont);
    t.NewSoilMassiveRock->SetComments(kNewSoilMassiveRock);
    t.NewSoilLoess->SetComments(kNewSoilLoess);
    t.PileGroup2D->SetComments(kPileGroup2D);
    // Takes the 2-D text on purpose, as the index sign rule is the same for both.
    t.PileGroup3D->SetComments(kPileGroup2D);
    t.DistLoad1D->SetComments(kDistLoad1D);
    t.CapSurfaces->SetComments(kCapSurfaces);
    t.CapCoordinates->SetComments(kCapCoordinates);
}
