#pragma once

#include "SoilCurve.h"
#include "SoilPoint.h"

#include <memory>

// The elastic subgrade: p = k z y (a modulus growing with depth), limited to
// q_max b where the maximum stress transfer q_max is above 0.
std::unique_ptr<TSoilCurve> BuildElasticSubgrade(const TSoilPoint& point, TBuildReport& report);
