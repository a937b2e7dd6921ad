/*
 * Sets both copies of the section count together; without GroupData only the mesh's copy changes.
 */
#include "cap/SectionCount.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"

void SetNSectPr(int n) {
    if (GroupData)
        GroupData->NSECTPR = n;
    CapModel().Mesh().nsectpr = n;
}
