/*
 * Routes messages and questions to one process-wide sink, held in an atomic pointer that is never
 * null. The pointer swap is atomic, but a sink must outlive any call still running on it.
 */
#include "platform/Messages.h"

#include <atomic>
#include <iostream>

namespace {

// Used until the program or a test installs its own sink: writes to standard
// error and answers every question with its first choice.
class TStderrSink : public IMessageSink {
public:
    void Show(TMessageKind, const std::string& text) override { std::cerr << text << '\n'; }
    TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) override {
        std::cerr << text << '\n';
        return FirstAnswer(buttons);
    }
};

TStderrSink defaultSink;
std::atomic<IMessageSink*> currentSink{&defaultSink};

} // namespace

TMessageAnswer FirstAnswer(TMessageButtons buttons) {
    // The two button sets without a Yes start with Ok.
    return buttons == TMessageButtons::Ok || buttons == TMessageButtons::OkCancel
               ? TMessageAnswer::Ok
               : TMessageAnswer::Yes;
}

IMessageSink& MessageSink() {
    return *currentSink.load();
}

IMessageSink* SetMessageSink(IMessageSink* sink) {
    // Null becomes the default sink here, so MessageSink can dereference without a test.
    IMessageSink* previous = currentSink.exchange(sink ? sink : &defaultSink);
    // The default is reported as nullptr, which restores it when passed back in.
    return previous == &defaultSink ? nullptr : previous;
}

void ShowMessage(TMessageKind kind, const std::string& text) {
    MessageSink().Show(kind, text);
}
void ShowInformation(const std::string& text) {
    MessageSink().Show(TMessageKind::Information, text);
}
void ShowWarning(const std::string& text) {
    MessageSink().Show(TMessageKind::Warning, text);
}
void ShowError(const std::string& text) {
    MessageSink().Show(TMessageKind::Error, text);
}

TMessageAnswer AskUser(const std::string& text, TMessageButtons buttons) {
    return MessageSink().Ask(text, buttons);
}
