#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kvr {

// Where the 12-hour standard comes from: the check calibration report (0) or
// one level of the initial calibration (1).
enum class ArtSummMode { CheckReport = 0, CalibrationLevel = 1 };

// The internal standard summary dialog's values (TARTSummForm), one text per
// control. The date boxes hold the texts as typed; empty or the mask's
// literals alone ("  /  /       :  ", "  /  /    ") mean unfilled.
struct ArtSummEntries {
    QString SampleEdit;   // sample number of the 12-hour standard (VSTD***##)
    QString LabFileEdit;  // its lab file ID
    QString MaskEdit1;    // its date and time analyzed, "mm/dd/yyyy hh:nn"
    QString MaskEdit2;    // first initial calibration standard, "mm/dd/yyyy"
    QString MaskEdit3;    // last initial calibration standard
    QString RTEdit1;      // retention time of chlorobenzene-d5 in the standard
    QString RTEdit2;      // of 1,4-difluorobenzene
    QString RTEdit3;      // of 1,2-dichlorobenzene-d4

    // ConcCombo's entries: the level labels of levels 0 to 4 (empty beyond
    // the level count), filled at each showing in mode 1.
    QStringList ConcCombo;
    // The entry to select at showing; restored by batch files.
    int selectionIndex = 1;

    ArtSummMode mode = ArtSummMode::CheckReport;  // set by the Form VIII command
    bool retentionTimeShown = false;              // Label5 to Label8, RTEdit1 to RTEdit3

    // The control that takes the focus next ("SampleEdit", "RTEdit2", ...).
    std::optional<QString> focusRequest;

    bool operator==(const ArtSummEntries&) const = default;
};

// Clear All and batch restore: every text empty, no entries, selection 1,
// retention times hidden.
void ClearArtSummEntries(ArtSummEntries& entries);

// The selected entry of ConcCombo; empty when the selection index is outside the list.
QString ConcComboText(const ArtSummEntries& entries);

}  // namespace kvr
