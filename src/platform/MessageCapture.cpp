/*
 * Stands in as the message sink from construction to destruction; nested captures must end in
 * reverse order.
 */
#include "platform/MessageCapture.h"

TMessageCapture::TMessageCapture()
    : fPrevious(&MessageSink()), fThread(std::this_thread::get_id()) {
    SetMessageSink(this);
}

TMessageCapture::~TMessageCapture() {
    SetMessageSink(fPrevious);
}

void TMessageCapture::Show(TMessageKind kind, const std::string& text) {
    // Only the installing thread touches the list, so it needs no lock.
    if (std::this_thread::get_id() == fThread)
        fMessages.push_back({kind, text});
    else
        fPrevious->Show(kind, text);
}

TMessageAnswer TMessageCapture::Ask(const std::string& text, TMessageButtons buttons) {
    return fPrevious->Ask(text, buttons);
}
