#pragma once

#include "platform/Messages.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

// Records the messages core code reports, installed for the lifetime of the
// object. Questions are answered from a queue of answers (Yes when empty).
class TRecordingMessageSink : public IMessageSink {
public:
    struct TRecord {
        TMessageKind Kind;
        std::string Text;
    };

    TRecordingMessageSink();
    ~TRecordingMessageSink() override;

    void Show(TMessageKind kind, const std::string& text) override;
    TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) override;

    void QueueAnswer(TMessageAnswer answer);
    std::vector<TRecord> Records() const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    mutable std::mutex fMutex;
    std::vector<TRecord> fRecords;
    std::deque<TMessageAnswer> fAnswers;
    IMessageSink* fPrevious;
};
