/*
 * Collects messages and answers questions from a queue, with one mutex guarding both lists. The
 * constructor installs the object and keeps the earlier sink for the destructor to restore, so
 * nested sinks must end in reverse order of creation.
 */
#include "support/RecordingMessageSink.h"

TRecordingMessageSink::TRecordingMessageSink() : fPrevious(SetMessageSink(this)) {}

TRecordingMessageSink::~TRecordingMessageSink() {
    SetMessageSink(fPrevious);
}

void TRecordingMessageSink::Show(TMessageKind kind, const std::string& text) {
    std::lock_guard lock(fMutex);
    fRecords.push_back({kind, text});
}

TMessageAnswer TRecordingMessageSink::Ask(const std::string& text, TMessageButtons buttons) {
    std::lock_guard lock(fMutex);
    fRecords.push_back({TMessageKind::Information, text});
    // A queued answer is returned without checking it against the buttons offered.
    if (fAnswers.empty())
        return FirstAnswer(buttons);
    TMessageAnswer answer = fAnswers.front();
    fAnswers.pop_front();
    return answer;
}

void TRecordingMessageSink::QueueAnswer(TMessageAnswer answer) {
    std::lock_guard lock(fMutex);
    fAnswers.push_back(answer);
}

std::vector<TRecordingMessageSink::TRecord> TRecordingMessageSink::Records() const {
    std::lock_guard lock(fMutex);
    // Returns a copy, so the caller can read it after the lock is released.
    return fRecords;
}

std::vector<std::string> TRecordingMessageSink::Texts() const {
    std::lock_guard lock(fMutex);
    std::vector<std::string> texts;
    for (const auto& record : fRecords)
        texts.push_back(record.Text);
    return texts;
}

// Queued answers are kept.
void TRecordingMessageSink::Clear() {
    std::lock_guard lock(fMutex);
    fRecords.clear();
}
