#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "print/document_recorder.h"
#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/form_table.h"
#include "shell/fresh_state.h"

namespace kvr {

// One document of the package: a form, and for the forms printed per sample
// the sample it is printed for.
struct PackageJob {
    const FormRow* row;
    int sample = 0;      // the position in the sample list
    QString sampleName;  // its ZRT sample number (its position when it has none); empty for a batch
                         // form

    // "Form I, ZRT101" or "Form II", for messages and the progress dialog.
    QString name() const;
};

// The package's documents in order: Form I of each sample (the lab blank
// first), Form I-TIC of each sample with TICs, then Forms II to VIII.
std::vector<PackageJob> PackageJobs(const DataFileSet& files);

// Prints one document as "print FORM" alone prints it: its dialogs accepted
// unchanged, on the batch as restored. True when it printed.
bool PrintPackageJob(const PackageJob& job, FreshState& fresh, PrintTarget& target, Ui& ui);

// Called before each document (done of total printed so far); false stops
// the package there.
using PackageProgress = std::function<bool(size_t done, size_t total, const PackageJob& next)>;

struct PackageResult {
    bool cancelled = false;
    int printed = 0;
    int leftOut = 0;     // documents that could not print; each is named in a message
    int incomplete = 0;  // documents printed without some values; each names them
    int pages = 0;       // of the whole package
    bool written = false;
};

// The package document's title: "VOA Forms Package", with the SDG number
// of the first sample's header when it has one.
QString PackageTitle(const DataFileSet& files);

// The package as one PDF with bookmarks: every document drawn straight into
// one PDF document in a temporary folder (each font in it once), then the
// bookmarks and the title added in one pass that writes the target through
// the one writer. A cancelled package, or one that cannot be written, leaves
// whatever file was there before untouched.
PackageResult WritePackagePdf(const AppState& state, const QString& path, Ui& ui,
                              const PackageProgress& progress = {});

// One document of the package as drawn, and the job that drew it.
struct RecordedDocument {
    PackageJob job;
    std::unique_ptr<DocumentRecorder> drawing;
};

// The package drawn but not yet printed: the desktop draws it once, then
// previews it, prints it as one job or writes it as one PDF.
struct RecordedPackage {
    PackageResult result;
    QString title;
    std::vector<RecordedDocument> documents;
};

// The package drawn on recorders that lay it out on the measuring canvas
// (the chosen printer's) without printing on it.
RecordedPackage RecordPackage(const AppState& state, Canvas& measure, Ui& ui,
                              const PackageProgress& progress = {});

// The recorded package as one document, one print job: a landscape form in
// a portrait job is drawn turned on its pages, as it lies on the paper.
bool ReplayPackage(const RecordedPackage& package, Canvas& onto);

// The recorded package as one PDF with bookmarks, drawn through the printer
// canvas as one document, each form in its own orientation.
bool WriteRecordedPackagePdf(const RecordedPackage& package, PainterCanvas& printer,
                             const QString& path, Ui& ui);

}  // namespace kvr
