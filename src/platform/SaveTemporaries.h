#pragma once

#include <filesystem>
#include <string>
#include <utility>

// The temporary files a safe save writes beside its target before it puts
// them in the target's place. Their names carry a short mark of the target's
// file name, so that the temporaries of one target are known among the other
// files of its folder without a name that could pass the length limit. A
// temporary is held locked while its save runs: one that nobody holds was
// left by a save that was killed.

// Creates a new temporary beside the target, locked for as long as the
// descriptor stays open; the permissions are those a new file gets. An
// empty name and -1 when none can be made.
std::pair<std::string, int> CreateSaveTemporary(const std::filesystem::path& target);

// Removes the temporaries of this target's naming that no running save
// holds. Files of any other naming, and temporaries of other targets, stay.
void RemoveStaleSaveTemporaries(const std::filesystem::path& target);
