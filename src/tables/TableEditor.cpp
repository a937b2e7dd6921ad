/*
 * Holds the program's one factory pointer; whoever installs a factory must keep it alive until it
 * is replaced.
 */
#include "tables/TableEditor.h"

namespace {

ITableFormFactory* installedFactory = nullptr;

} // namespace

ITableFormFactory* TableFormFactory() {
    return installedFactory;
}

ITableFormFactory* SetTableFormFactory(ITableFormFactory* factory) {
    ITableFormFactory* previous = installedFactory;
    installedFactory = factory;
    return previous;
}
