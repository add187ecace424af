#include "forms/continuing/art_summ_entries.h"

namespace kvr {

void ClearArtSummEntries(ArtSummEntries& entries) {
    const ArtSummMode mode = entries.mode;
    entries = ArtSummEntries{};
    entries.mode = mode;
}

QString ConcComboText(const ArtSummEntries& entries) {
    if (entries.selectionIndex < 0 || entries.selectionIndex >= entries.ConcCombo.size()) return {};
    return entries.ConcCombo.at(entries.selectionIndex);
}

}  // namespace kvr
