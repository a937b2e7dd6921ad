/*
 * Keeps one shared pointer without owning it, so the caller manages the source's lifetime.
 */
#include "view3d/CapLoadSource.h"

namespace {

ICapLoadSource* gSource = nullptr;

} // namespace

ICapLoadSource* CapLoadSource() {
    return gSource;
}

ICapLoadSource* SetCapLoadSource(ICapLoadSource* source) {
    ICapLoadSource* previous = gSource;
    gSource = source;
    return previous;
}
