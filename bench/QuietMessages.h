#pragma once

#include "platform/Messages.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// Keeps a benchmark's messages off the screen while it lives; questions take
// their first answer.
class TQuietMessages : public IMessageSink {
public:
    TQuietMessages() : fPrevious(SetMessageSink(this)) {}
    ~TQuietMessages() override { SetMessageSink(fPrevious); }
    void Show(TMessageKind, const std::string&) override {}
    TMessageAnswer Ask(const std::string&, TMessageButtons buttons) override {
        return FirstAnswer(buttons);
    }

private:
    IMessageSink* fPrevious;
};

// A file of this process in the temporary folder, so that two runs never
// share one.
inline std::string BenchFile(const std::string& stem, const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("torvi-" + stem + "-" + std::to_string(getpid()) + extension))
        .string();
}
