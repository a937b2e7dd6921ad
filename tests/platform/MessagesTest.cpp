/*
 * Checks who receives a message: the sink installed last, whichever thread sends it, or a capture
 * for the thread that opened it. Sinks and captures work for as long as they live, so the scopes
 * in each test decide the receiver. The last test covers PrintableText, which replaces control
 * characters in quoted text.
 */
#include "platform/Messages.h"
#include "platform/MessageCapture.h"
#include "platform/PrintableText.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(Messages, RecordedByTheInstalledSink) {
    TRecordingMessageSink sink;
    ShowInformation("Line 1\rLine 2");
    ShowError("Bad");
    auto records = sink.Records();
    // An ASSERT, since the lines below index the records and must not run on a shorter list.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Kind, TMessageKind::Information);
    EXPECT_EQ(records[0].Text, "Line 1\rLine 2");
    EXPECT_EQ(records[1].Kind, TMessageKind::Error);
}

TEST(Messages, AnswersComeFromTheQueue) {
    TRecordingMessageSink sink;
    sink.QueueAnswer(TMessageAnswer::Cancel);
    EXPECT_EQ(AskUser("Do you want to save any changes?", TMessageButtons::YesNoCancel),
              TMessageAnswer::Cancel);
    // The first question used up the only queued answer. With the queue empty, the recording sink
    // answers Yes.
    EXPECT_EQ(AskUser("Again?", TMessageButtons::YesNo), TMessageAnswer::Yes);
}

TEST(Messages, WorkerThreadMessagesReachTheSink) {
    TRecordingMessageSink sink;
    std::thread worker([] { ShowInformation("from worker"); });
    // Joined before the texts are read, so the worker's message has been delivered by then.
    worker.join();
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"from worker"});
}

TEST(Messages, NestedSinksRestoreInOrder) {
    TRecordingMessageSink outer;
    {
        // Takes over from the outer sink until the block ends, so the outer one never records
        // "inner".
        TRecordingMessageSink inner;
        ShowInformation("inner");
        EXPECT_EQ(inner.Texts().size(), 1u);
    }
    ShowInformation("outer");
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
}

TEST(Messages, ACaptureHoldsBackOnlyItsOwnThreadsMessages) {
    TRecordingMessageSink sink;
    sink.QueueAnswer(TMessageAnswer::No);
    {
        TMessageCapture capture;
        ShowMessage(TMessageKind::Warning, "held back");
        std::thread worker([] { ShowInformation("from worker"); });
        worker.join();
        // Questions are answered by the sink that was installed before.
        EXPECT_EQ(AskUser("Save?", TMessageButtons::YesNo), TMessageAnswer::No);
        ASSERT_EQ(capture.Messages().size(), 1u);
        EXPECT_EQ(capture.Messages()[0].Kind, TMessageKind::Warning);
        EXPECT_EQ(capture.Messages()[0].Text, "held back");
    }
    ShowInformation("after");
    // The sink records questions too, in order of arrival. "held back" is missing because the
    // capture does not pass its messages on when it ends. The extra parentheses keep the macro
    // from splitting its arguments at the commas in the braces.
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"from worker", "Save?", "after"}));
}

TEST(Messages, QuotedTextInPrintableCharacters) {
    // Each control character becomes one question mark, even where it takes two bytes in UTF-8, as
    // \xc2\x81 does. One literal is split after \x01 because the following c would otherwise be
    // read as another hex digit.
    const struct {
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"TORVI2022.12.6", "TORVI2022.12.6"},
        {"a\tb\x01"
         "c\x7f",
         "a?b?c?"},
        // C1 controls, as undefined Windows-1252 bytes read; other letters stay.
        {"x\xc2\x81y\xc2\x9f", "x?y?"},
        {"Gr\xc3\xbcnde \xe2\x82\xac", "Gr\xc3\xbcnde \xe2\x82\xac"},
        // The messages' own line breaks stay.
        {"Line 1\rLine 2\n", "Line 1\rLine 2\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintableText(c.Text), c.Shown) << c.Text;
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(PrintableText(std::string("a\0b", 3)), "a?b");
}

} // namespace
