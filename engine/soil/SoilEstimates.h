#pragma once

#include "SoilModels.h"

// The values that stand for a zero entry (the tables of typical values of
// each method), in engine units.

// e50 by c: Matlock's soft clay; Welch and Reese's stiff clay without free
// water; Reese's stiff clay with free water (by the average strength).
double SoftClayStrain(const TEstimateBasis& basis);
double StiffClayNoWaterStrain(const TEstimateBasis& basis);
double StiffClayFreeWaterStrain(const TEstimateBasis& basis);

// p-y moduli: soft clay by c; Reese's stiff clay by the average strength,
// static and cyclic; Reese's sand by the friction angle (sand below the
// water table, the lower values); the API sand by the fit of the API chart
// below water.
double SoftClayModulus(const TEstimateBasis& basis);
double StiffClayStaticModulus(const TEstimateBasis& basis);
double StiffClayCyclicModulus(const TEstimateBasis& basis);
double SandModulus(const TEstimateBasis& basis);
double ApiSandModulus(const TEstimateBasis& basis);

// Ultimate unit side friction (API): alpha c in clay, K s'v tan(phi - 5)
// with its limit in sand, both in the c-phi soil, 0.65 pa (qu / pa)^0.5 in rock.
double ClaySideFriction(const TEstimateBasis& basis);
double SandSideFriction(const TEstimateBasis& basis);
double SiltSideFriction(const TEstimateBasis& basis);
double RockSideFriction(const TEstimateBasis& basis);

// Ultimate unit tip resistance: 9 c in clay, Nq s'v with its limit in sand,
// both in the c-phi soil, 2.5 qu in rock.
double ClayTipResistance(const TEstimateBasis& basis);
double SandTipResistance(const TEstimateBasis& basis);
double SiltTipResistance(const TEstimateBasis& basis);
double RockTipResistance(const TEstimateBasis& basis);
