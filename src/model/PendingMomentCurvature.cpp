#include "model/GrpData.h"

// TEMPORARY until the moment-curvature forms are merged.
void TGroupData::ConvertNLE1E4() {}
void TGroupData::ConvertNLE4E1() {}
void TGroupData::ConvertNLE2E3() {}
void TGroupData::ConvertNLE3E2() {}
void TGroupData::ConvertNLE2E3_EP() {}
void TGroupData::ConvertNLE3E2_EP() {}
