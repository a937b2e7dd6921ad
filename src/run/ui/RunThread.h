#pragma once

#include <QThread>

#include <string>

class TEngineCall;

// The engine-call thread of a run: calls the engine once and ends. The end
// reaches the user interface thread by the queued signal RunEnded, which
// carries the engine's koderel (-1 when the call could not be made, with the
// reason in Error()).
class TRunThread : public QThread {
    Q_OBJECT
public:
    TRunThread(TEngineCall& call, QObject* parent = nullptr);
    const std::string& Error() const { return fError; }

signals:
    void RunEnded(int koderel);

protected:
    void run() override;

private:
    TEngineCall& fCall;
    std::string fError;
};
