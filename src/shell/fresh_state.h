#pragma once

#include "shell/app_state.h"

namespace kvr {

// Form runs one after another, each on the batch as it was restored, so that
// no run sees what an earlier one changed, without copying the whole state
// for every run. The sample list is copied once: a run writes at most the
// record of the sample that the Form 1 header shows, and that record is put
// back before the next run. Everything else a run may change is small and is
// copied afresh. The Form 1 header's selector lists are built once.
class FreshState {
  public:
    explicit FreshState(const AppState& restored);
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

    // The batch as restored, for the next run; the Form 1 header's selector
    // lists already show its sample list.
    AppState& next();

  private:
    const AppState& restored_;
    AppState withoutSamples_;  // restored_ without its sample list, the selector lists filled
    AppState state_;
};

}  // namespace kvr
