/*
 * Runs file-writing jobs on one or more threads and then reports them in job order, whatever order
 * they finished in. Each job's messages are caught as text in its result, so threads do not mix
 * their output. RunFileJobs must come first; TellFileJobs then waits for each handed file before
 * naming it.
 */
#include "shell/file_jobs.h"

#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <atomic>

#include "platform/scripted_ui.h"

namespace kvr {

namespace {

FileJobResult runJob(const FileJob& job, FreshState& fresh, FileSyncer& syncer) {
    QString messages;
    QTextStream echo(&messages);
    ScriptedUi ui(&echo);
    FileJobResult result = job(fresh, syncer, ui);
    // The stream buffers, so the text is complete only after this flush.
    echo.flush();
    result.messages = std::move(messages);
    return result;
}

// Waits for the job's file to be placed; one that is not is told after the
// job's other messages, and the job has written nothing.
void awaitPlaced(FileJobResult& result) {
    if (!result.handed) return;
    QString messages;
    QTextStream echo(&messages);
    ScriptedUi ui(&echo);
    // A failed placing overrides what the job reported, so the file is not named and the status
    // becomes Refused.
    if (!result.handed->placed(ui)) result.written = Written::No;
    result.handed.reset();
    echo.flush();
    result.messages += messages;
}

}  // namespace

std::vector<FileJobResult> RunFileJobs(const std::vector<FileJob>& jobs, const AppState& restored,
                                       int workers, FileSyncer& syncer) {
    std::vector<FileJobResult> results(jobs.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        FreshState fresh(restored);
        // The atomic counter gives each index to one thread, and results already has its full
        // size, so threads write separate elements without a lock.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            results[i] = runJob(jobs[i], fresh, syncer);
            if (workers > 1) syncer.placeWaiting();
        }
    };
    std::vector<std::unique_ptr<QThread>> threads;
    const size_t count = std::min(jobs.size(), size_t(std::max(workers, 1)));
    // Starts at 1 because the calling thread works too: 3 workers and 5 jobs start two threads.
    for (size_t k = 1; k < count; ++k) threads.push_back(StartQtThread(work));
    work();
    for (const auto& thread : threads) thread->wait();
    return results;
}

ExitStatus TellFileJobs(std::vector<FileJobResult>& results, const QStringList& files,
                        const CommandCall& call) {
    ExitStatus status = ExitStatus::Done;
    for (size_t i = 0; i < results.size(); ++i) {
        awaitPlaced(results[i]);
        call.err << results[i].messages;
        // Before the name, as the messages were told when written one by one.
        if (!results[i].messages.isEmpty()) call.err.flush();
        if (results[i].written != Written::No) call.out << files[qsizetype(i)] << Qt::endl;
        if (results[i].written != Written::Whole) status = ExitStatus::Refused;
    }
    call.err.flush();
    return status;
}

}  // namespace kvr
