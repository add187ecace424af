#pragma once

#include "platform/scripted_ui.h"
#include "shell/app_state.h"
#include "shell/load_files.h"
#include "test_files.h"

// A state in a folder of its own, with a scripted Ui; load() takes the
// example's lab blank and first sample as Load Files and OK do.
struct LoadedBatch {
    TestFolder folder;
    kvr::ScriptedUi ui;
    kvr::AppState state{folder.folder() + "/"};

    void load() {
        const QString example = KVR_EXAMPLE;
        kvr::TakePickedFiles(state.files, ui, kvr::FileKind::LabBlank, {example + "/blank.prn"});
        kvr::TakePickedFiles(state.files, ui, kvr::FileKind::Quant, {example + "/zrt101.prn"});
        kvr::BuildSampleList(state.files, ui);
    }
};
