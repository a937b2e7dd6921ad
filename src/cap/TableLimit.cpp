/*
 * Joins the count, the object word and the row limit into one sentence.
 */
#include "cap/TableLimit.h"

std::string TableLimitMessage(long long n, const std::string& objects, int maxRows) {
    return "Can not add " + std::to_string(n) + " " + objects +
           ", since it will exceed the maximum number allowed, " + std::to_string(maxRows);
}
