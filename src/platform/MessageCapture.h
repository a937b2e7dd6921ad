#pragma once

#include "platform/Messages.h"

#include <string>
#include <thread>
#include <vector>

// Holds back the messages that the installing thread shows while the object
// lives, so that the caller decides afterwards what the user sees (a read it
// retries another way, a file name to add). Questions, and messages of other
// threads, go on to the sink that was installed before.
class TMessageCapture : public IMessageSink {
public:
    struct TMessage {
        TMessageKind Kind;
        std::string Text;
    };

    TMessageCapture();
    ~TMessageCapture() override;
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    void Show(TMessageKind kind, const std::string& text) override;
    TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) override;

    const std::vector<TMessage>& Messages() const { return fMessages; }

private:
    IMessageSink* fPrevious;
    std::thread::id fThread;
    std::vector<TMessage> fMessages;
};
