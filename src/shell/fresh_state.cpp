/*
 * Lends out one state again and again: next() lifts the sample list out, mends its one record,
 * overwrites the rest from the list-free copy and moves the list back in.
 */
#include "shell/fresh_state.h"

#include <utility>

#include "forms/sample/form1_header_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

AppState withoutSamples(const AppState& restored) {
    AppState state = restored;
    for (const FormRow& row : FormTable())
        if (row.prepareRuns) row.prepareRuns(state);
    state.files.sampleList.reset();
    return state;
}

}  // namespace

FreshState::FreshState(const AppState& restored)
    : restored_(restored), withoutSamples_(withoutSamples(restored)), state_(restored) {}

AppState& FreshState::next() {
    std::optional<std::vector<SampleRecord>> samples =
        std::exchange(state_.files.sampleList, std::nullopt);
    // The position must be read before state_ is overwritten below, which puts the restored one
    // back.
    const size_t written = size_t(state_.entries.of<Form1HeaderEntries>().currentSample);
    if (samples && written < samples->size())
        (*samples)[written] = restored_.files.sampleList->at(written);
    state_ = withoutSamples_;
    state_.files.sampleList = std::move(samples);
    return state_;
}

}  // namespace kvr
