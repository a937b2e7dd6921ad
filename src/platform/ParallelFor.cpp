/*
 * Spreads indexed tasks over a pool of threads and hands finished indices to the calling thread in
 * order. The pool draws indices from one atomic counter, marks them finished under a mutex and
 * signals a condition variable on which the calling thread waits. The first exception from either
 * side is kept, stops the drawing of further work and is rethrown after the pool is joined. With
 * one thread it is a plain loop and exceptions pass straight through.
 */
#include "platform/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int ProcessorCount() {
    // hardware_concurrency may return 0 when the number is not known.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

// What the threads of one ParallelFor share.
class TWork {
public:
    TWork(int count, const std::function<void(int)>& task) : fTask(task), fFinished(count, 0) {}

    // A thread's loop: the next index not taken, until none is left or an
    // error stops the work.
    void Run() {
        const int count = static_cast<int>(fFinished.size());
        // The counter also moves past the end: 3 tasks on 2 threads leave it at 5.
        for (int i = fNext++; i < count && !fFailed; i = fNext++) {
            try {
                fTask(i);
            } catch (...) {
                Fail(std::current_exception());
            }
            {
                const std::lock_guard lock(fMutex);
                fFinished[i] = 1;
            }
            fChanged.notify_all();
        }
    }
    // False when an error stopped the work first.
    bool WaitFor(int i) {
        std::unique_lock lock(fMutex);
        fChanged.wait(lock, [&] { return fFinished[i] != 0 || fFailed; });
        return !fFailed;
    }
    void Fail(std::exception_ptr error) {
        {
            const std::lock_guard lock(fMutex);
            if (!fError)
                fError = error;
            // Set under the mutex although it is atomic: otherwise a waiter that has just tested
            // its condition could miss the notification and sleep on.
            fFailed = true;
        }
        fChanged.notify_all();
    }
    // Reads fError without the lock, so it may be called only once the threads are joined.
    void RaiseError() const {
        if (fError)
            std::rethrow_exception(fError);
    }

private:
    const std::function<void(int)>& fTask;
    std::vector<char> fFinished;
    std::atomic<int> fNext{0};
    std::atomic<bool> fFailed{false};
    std::exception_ptr fError;
    std::mutex fMutex;
    std::condition_variable fChanged;
};

} // namespace

void ParallelFor(int count, const std::function<void(int)>& task,
                 const std::function<void(int)>& done, int workers) {
    if (count <= 0)
        return;
    const int threads = std::min(count, workers > 0 ? workers : ProcessorCount());
    if (threads == 1) {
        for (int i = 0; i < count; ++i) {
            task(i);
            if (done)
                done(i);
        }
        return;
    }
    TWork work(count, task);
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        try {
            pool.emplace_back([&work] { work.Run(); });
        } catch (const std::system_error&) {
            break; // the threads there are do the work
        }
    }
    if (pool.empty())
        work.Run();
    // Without done the loop ends at once. After done has thrown, the next WaitFor returns false
    // and ends it.
    for (int i = 0; done && i < count && work.WaitFor(i); ++i) {
        try {
            done(i);
        } catch (...) {
            work.Fail(std::current_exception());
        }
    }
    // The threads hold a reference to work, and destroying a joinable thread would terminate the
    // program.
    for (std::thread& thread : pool)
        thread.join();
    work.RaiseError();
}
