/*
 * Resets one working state between runs, moving its sample list through each reset instead of
 * copying it.
 */
#include "shell/fresh_state.h"

#include <utility>

namespace kvr {

namespace {

AppState withoutSamples(const AppState& restored) {
    AppState state = restored;
    state.files.sampleList.reset();
    FillSelectorLists(state.form1Header, restored.files);
    return state;
}

}  // namespace

FreshState::FreshState(const AppState& restored)
    : restored_(restored), withoutSamples_(withoutSamples(restored)), state_(restored) {}

AppState& FreshState::next() {
    // Taken out first, because the assignment below replaces the whole state with one that has no
    // sample list.
    std::optional<std::vector<SampleRecord>> samples =
        std::exchange(state_.files.sampleList, std::nullopt);
    // Must be read before the reset, while it still names the last run's sample.
    const size_t written = size_t(state_.form1Header.currentSample);
    if (samples && written < samples->size())
        (*samples)[written] = restored_.files.sampleList->at(written);
    state_ = withoutSamples_;
    state_.files.sampleList = std::move(samples);
    return state_;
}

}  // namespace kvr
