#include "model/MainServices.h"

#include <atomic>

namespace {

TNullMainServices nullServices;
std::atomic<IMainServices*> currentServices{&nullServices};

} // namespace

IMainServices& MainServices() {
    return *currentServices.load();
}

IMainServices* SetMainServices(IMainServices* services) {
    IMainServices* previous = currentServices.exchange(services ? services : &nullServices);
    return previous == &nullServices ? nullptr : previous;
}
