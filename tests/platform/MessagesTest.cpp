#include "platform/Messages.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(Messages, RecordedByTheInstalledSink) {
    TRecordingMessageSink sink;
    ShowInformation("Line 1\rLine 2");
    ShowError("Bad");
    auto records = sink.Records();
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
    EXPECT_EQ(AskUser("Again?", TMessageButtons::YesNo), TMessageAnswer::Yes);
}

TEST(Messages, WorkerThreadMessagesReachTheSink) {
    TRecordingMessageSink sink;
    std::thread worker([] { ShowInformation("from worker"); });
    worker.join();
    EXPECT_EQ(sink.Texts(), std::vector<std::string>{"from worker"});
}

TEST(Messages, NestedSinksRestoreInOrder) {
    TRecordingMessageSink outer;
    {
        TRecordingMessageSink inner;
        ShowInformation("inner");
        EXPECT_EQ(inner.Texts().size(), 1u);
    }
    ShowInformation("outer");
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
}

} // namespace
