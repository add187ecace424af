/*
 * Empties the entry members together, one statement each; an entry member added later needs its
 * own, or old values stay.
 */
#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearTicGrid(tic);
    ClearInitCalEntries(initCal);
    ClearTuneAbundances(tune);
    ClearForm2Entries(form2);
    ClearMBSHeaderEntries(form4);
    ClearChkCalEntries(chkCal);
    ClearArtSummEntries(artSumm);
    batchDialogs = BatchDialogLines();
    unrestoredDialogs.clear();
}

}  // namespace kvr
