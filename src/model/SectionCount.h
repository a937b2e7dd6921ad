#pragma once

#include <functional>

// The model's number of cross sections: NSECTPR of GroupData, and the copies
// that subsystems keep of it for the windows that offer sections by number
// (the cap mesh's nsectpr). Nothing is stored in the model while there is
// none; the copies follow all the same.
void SetNSectPr(int n);

// Makes follow(n) run for every count that SetNSectPr stores, after the
// model's own. A subsystem that keeps a copy registers once, as the program
// starts.
void FollowSectionCount(std::function<void(int)> follow);
