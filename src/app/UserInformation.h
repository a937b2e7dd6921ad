#pragma once

#include <string>

// The user's name and organisation, asked on the first run and kept in the
// settings.
struct TUserInformation {
    std::string Name;
    std::string Company;
};

// The User Information dialog accepts only both filled in.
inline bool UserInformationComplete(const TUserInformation& user) {
    return !user.Name.empty() && !user.Company.empty();
}
