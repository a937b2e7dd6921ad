#pragma once

// The model's number of cross sections: NSECTPR of GroupData and the cap
// mesh's copy nsectpr, which the windows that offer sections by number read.
// Nothing is stored in the model while there is none.
void SetNSectPr(int n);
