/*
 * Holds the program's single model and a setter that does nothing without one.
 */
#include "model/GrpData.h"

std::unique_ptr<TGroupData> GroupData;

void SetNSMSets(int n) {
    if (GroupData)
        GroupData->NSMSETS = n;
}
