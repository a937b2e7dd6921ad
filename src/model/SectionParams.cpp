#include "model/SectionParams.h"

void AdjustSectionParams(int) {}

void CopySections(int, int) {}
