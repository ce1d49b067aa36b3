#pragma once
// One worker thread for slow file work the frame loop must not wait for (encoding and writing a
// picture). Jobs run one at a time in the order posted. A job touches only what it was given and
// what is safe from any thread (AtomicFile's writes); it hands its result back through state it
// shares with the loop, which reads it there.
//
// The thread starts with the first job and is joined when the process ends, after the jobs
// posted by then have run. A forked child starts its own worker (the parent's is not in it).
//
// Flushes to the device (AtomicFile::WriteFlushedLater) run on a second thread of their own, so
// that waiting for the pictures never waits for a slow disk's flushes as well.
#include <functional>

namespace Engine {

class FileWorker {
public:
    // Runs `job` on the worker thread after every job posted before it.
    static void Post(std::function<void()> job);
    // Returns when every job posted so far has run (at once when there are none).
    static void Drain();
    // Jobs posted and not yet finished.
    static int Pending();

    // The same for the flush thread.
    static void PostFlush(std::function<void()> job);
    static void DrainFlushes();
};

}  // namespace Engine
