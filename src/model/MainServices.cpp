#include "model/MainServices.h"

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

IMainServices& MainServices() {
    return *currentServices.load();
}

IMainServices* SetMainServices(IMainServices* services) {
    IMainServices* previous = currentServices.exchange(services ? services : &nullServices);
    return previous == &nullServices ? nullptr : previous;
}
