#include "app/ModelOpening.h"

#include "app/ModelFileNames.h"
#include "model/GrpData.h"
#include "model/VersionTags.h"
#include "platform/LetterCase.h"
#include "platform/MessageCapture.h"
#include "platform/PrintableText.h"

#include <vector>

namespace {

using TMessages = std::vector<TMessageCapture::TMessage>;

// One reading of the file with its messages held back. Reading again
// replaces what the tables hold, so only the last reading's model is valid.
struct TAttempt {
    std::unique_ptr<TGroupData> Model;
    TMessages Messages;
};

TAttempt Attempt(const std::string& FileName, int TorviPrev) {
    TMessageCapture capture;
    TAttempt attempt;
    // An error the readers do not handle themselves ends the reading; the
    // model is gone with it.
    std::string error;
    try {
        attempt.Model = TGroupData::CreateFromFile(FileName, TorviPrev);
    } catch (const std::exception& raised) {
        error = raised.what();
    }
    attempt.Messages = capture.Messages();
    // No model and no error: the file's upgrade failed, as its message said.
    if (!attempt.Model && !error.empty())
        attempt.Messages.push_back({TMessageKind::Information, error});
    return attempt;
}

bool ReadCleanly(const TAttempt& attempt) {
    return attempt.Model && attempt.Model->FileReadCompletely && attempt.Messages.empty();
}

// A file of the oldest formats that the full layout did not read to its end
// may be one of version 4.
bool MayBeVersion4(const TAttempt& attempt, const std::string& FileName, int TorviPrev) {
    return TorviPrev != Version4FileType && attempt.Model && !attempt.Model->FileReadCompletely &&
           VersionFamilyOf(attempt.Model->Version) == TVersionFamily::Older &&
           LowerCase(ExtractFileExt(FileName)) == ".tvd";
}

void ShowNamingTheFile(const TMessages& messages, const std::string& FileName) {
    for (const TMessageCapture::TMessage& message : messages)
        ShowMessage(message.Kind, PrintableText("Reading " + FileName + ":\r" + message.Text));
}

} // namespace

TReadModel ReadModelFile(const std::string& FileName, int TorviPrev) {
    TAttempt attempt = Attempt(FileName, TorviPrev);
    if (MayBeVersion4(attempt, FileName, TorviPrev)) {
        TAttempt version4 = Attempt(FileName, Version4FileType);
        if (ReadCleanly(version4))
            return {std::move(version4.Model), false};
        // The tables hold the version-4 reading: the file is read again as
        // first, and the user is told of the other file type.
        attempt = Attempt(FileName, TorviPrev);
        if (!attempt.Messages.empty())
            attempt.Messages.back().Text +=
                "\rThe file type \"Torvi v4 (*.tvd)\" of the Open dialog reads files of "
                "version 4.";
    }
    ShowNamingTheFile(attempt.Messages, FileName);
    TReadModel read;
    read.ReadWithErrors = !ReadCleanly(attempt);
    read.Model = std::move(attempt.Model);
    return read;
}
