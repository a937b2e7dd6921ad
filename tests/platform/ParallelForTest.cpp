/*
 * Checks what ParallelFor promises its caller: each task runs once, done is called on the calling
 * thread in index order, and an exception from either one comes out of the call. The tasks may run
 * on several threads and so count in atomics, while the state that done touches is plain, because
 * only the caller's thread uses it.
 */
#include "platform/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Every task once, done for every index in order on the calling thread, and
// done(i) always after task(i).
TEST(ParallelFor, RunsEveryTaskOnceAndDoneInOrderOnTheCallingThread) {
    // The same promises must hold for every worker count here, 0 and 1 included.
    for (int workers : {0, 1, 3, 64}) {
        SCOPED_TRACE(workers);
        std::vector<std::atomic<int>> runs(100);
        std::vector<int> order;
        bool doneOnCaller = true;
        const std::thread::id caller = std::this_thread::get_id();
        ParallelFor(
            100, [&](int i) { ++runs[i]; },
            [&](int i) {
                // Read inside done, this shows that task(i) has already finished, not merely that
                // it has run by the end.
                EXPECT_EQ(runs[i], 1);
                order.push_back(i);
                doneOnCaller = doneOnCaller && std::this_thread::get_id() == caller;
            },
            workers);
        for (const std::atomic<int>& count : runs)
            EXPECT_EQ(count, 1);
        ASSERT_EQ(order.size(), 100u);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(order[i], i);
        EXPECT_TRUE(doneOnCaller);
    }
    // With a count of zero the task is never called.
    ParallelFor(0, [](int) { FAIL(); });
    EXPECT_GE(ProcessorCount(), 1);
}

TEST(ParallelFor, AnErrorOfATaskOrOfDoneReachesTheCaller) {
    for (bool inDone : {false, true}) {
        SCOPED_TRACE(inDone ? "done" : "task");
        int dones = 0;
        auto fails = [](int i) {
            if (i == 10)
                throw std::runtime_error("index 10");
        };
        // The count lies far above the failing index, so the error comes while most of the work is
        // still ahead.
        EXPECT_THROW(ParallelFor(
                         1000,
                         [&](int i) {
                             if (!inDone)
                                 fails(i);
                         },
                         [&](int i) {
                             // Counted before the throw, so the failing call is included: indices
                             // 0 to 10 make 11.
                             ++dones;
                             if (inDone)
                                 fails(i);
                         },
                         4),
                     std::runtime_error);
        // done(10) is the last made; a failed task(10) stops done before it.
        if (inDone)
            EXPECT_EQ(dones, 11);
        else
            EXPECT_LE(dones, 10);
    }
}

} // namespace
