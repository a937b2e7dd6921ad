/*
 * Makes the engine call on its own thread; a standard exception becomes text in fError, stored
 * before RunEnded is emitted.
 */
#include "run/ui/RunThread.h"

#include "platform/Exception.h"
#include "run/EngineCall.h"

TRunThread::TRunThread(TEngineCall& call, QObject* parent) : QThread(parent), fCall(call) {}

void TRunThread::run() {
    int koderel = -1;
    try {
        koderel = fCall.Call();
    } catch (const std::exception& error) {
        fError = error.what();
    }
    emit RunEnded(koderel);
}
