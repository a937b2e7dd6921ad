/*
 * Holds one process-wide pointer to the services in use, which starts at a static null
 * implementation and is never null, so MainServices can dereference it unchecked.
 */
#include "model/MainServices.h"

#include "model/GrpData.h"
#include "model/ModelTables.h"

#include <atomic>

namespace {

TNullMainServices nullServices;
std::atomic<IMainServices*> currentServices{&nullServices};

} // namespace

void TNullMainServices::SetDataChanged(bool value) {
    fDataChanged = value;
    if (!value)
        ClearTablesChanged();
}

void TNullMainServices::SetNEISets(int n) {
    if (GroupData)
        GroupData->NEISETS = n;
}

IMainServices& MainServices() {
    return *currentServices.load();
}

IMainServices* SetMainServices(IMainServices* services) {
    IMainServices* previous = currentServices.exchange(services ? services : &nullServices);
    // A caller can pass this nullptr back later to restore the null implementation.
    return previous == &nullServices ? nullptr : previous;
}
