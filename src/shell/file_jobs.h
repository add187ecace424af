#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "platform/whole_file.h"
#include "shell/app_state.h"
#include "shell/command_table.h"
#include "shell/fresh_state.h"

namespace kvr {

// The files of a command that writes many (print all, export all): each made
// on the batch as restored with its messages caught, handed to a FileSyncer
// that syncs and places it while the next is made, and told in order, its
// messages and its name, only once it is in place.

// A file handed to the syncer, with how it is told.
class HandedFile {
  public:
    virtual ~HandedFile() = default;
    // Waits until the file is in place; one that could not be placed is
    // told as a file that could not be written, and is false.
    virtual bool placed(Ui& ui) = 0;
};

enum class Written { No, Whole, WithGaps };

struct FileJobResult {
    Written written = Written::No;
    QString messages;                    // as "Title: text" lines
    std::unique_ptr<HandedFile> handed;  // while the syncer puts it in place
};

// One file's job: its messages told on the Ui given; `messages` is filled in
// by RunFileJobs.
using FileJob = std::function<FileJobResult(FreshState& fresh, FileSyncer& syncer, Ui& ui)>;

// Runs the jobs on up to `workers` threads, each with its own FreshState of
// `restored`; results in job order. Several workers place what waits between
// their files.
std::vector<FileJobResult> RunFileJobs(const std::vector<FileJob>& jobs, const AppState& restored,
                                       int workers, FileSyncer& syncer);

// In job order, once each file is placed: its messages on standard error,
// its path (files[i]) on standard output when it was written. Done only
// when every file is whole.
ExitStatus TellFileJobs(std::vector<FileJobResult>& results, const QStringList& files,
                        const CommandCall& call);

}  // namespace kvr
