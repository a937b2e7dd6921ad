#pragma once

#include <functional>

// The processors the system offers this program (at least 1).
int ProcessorCount();

// Runs task(0) to task(count - 1), each once, on up to `workers` threads of
// their own (0: one a processor; 1: on the calling thread, with no thread of
// its own), and done(i), when given, on the calling thread for every index
// in order, as soon as task(i) has run and done has run for every index
// before it, while later tasks go on. Tasks take the next index as they
// become free: a task writes only what belongs to its own index, and done
// may use what task(i) made (and free it). The first error of a task or of
// done is raised again here once the threads have stopped; the tasks not
// started by then, and the done calls not made, are left out.
void ParallelFor(int count, const std::function<void(int)>& task,
                 const std::function<void(int)>& done = {}, int workers = 0);
