/*
 * Keeps one global pointer to the installed services and falls back to a shared null object, so
 * callers need no null check.
 */
#include "view3d/ViewOptionServices.h"

namespace {

IViewOptionServices* gServices = nullptr;

IViewOptionServices& NullServices() {
    static TNullViewOptionServices services;
    return services;
}

} // namespace

IViewOptionServices& ViewOptionServices() {
    return gServices ? *gServices : NullServices();
}

IViewOptionServices* SetViewOptionServices(IViewOptionServices* services) {
    IViewOptionServices* previous = gServices;
    gServices = services;
    return previous;
}
