#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "forms/calibration/init_cal_entries.h"
#include "platform/ui.h"

namespace kvr {

inline constexpr int kArtSummHelpContext = 130;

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

// The three internal standards, in the order of the forms and the RT entries.
inline const std::array<QString, 3> kInternalStandards = {QStringLiteral("chlorobenzene-d5"),
                                                          QStringLiteral("1,4-difluorobenzene"),
                                                          QStringLiteral("1,2-dichlorobenzene-d4")};

// RTEdit1 to RTEdit3 by internal standard (0 to 2).
QString& RetentionTimeEdit(ArtSummEntries& entries, int standard);
const QString& RetentionTimeEdit(const ArtSummEntries& entries, int standard);

// Clear All and batch restore: every text empty, no entries, selection 1,
// retention times hidden.
void ClearArtSummEntries(ArtSummEntries& entries);

// The selected entry of ConcCombo; empty when the selection index is outside the list.
QString ConcComboText(const ArtSummEntries& entries);

// What the dialog takes over from the continuing calibration dialog (TChkCalForm)
// when it is shown.
struct ContinuingCalTexts {
    QString ZRT_IDEdit;
    QString LabFileEdit;
    QString MaskEdit1;
    QString MaskEdit2;
    QString MaskEdit3;
};

// The calibration report whose levels can serve as the 12-hour standard.
struct StandardLevels {
    QString calibrationReport;  // CalibEdit, as picked
    int levelCount = 0;         // of the last standards lookup
};

// OnShow: the standard's texts from the continuing calibration dialog, the
// calibration dates from the initial calibration dialog (or the continuing
// one), focus to SampleEdit. Mode 1 fills ConcCombo with the labels of levels
// 0 to 4; mode 0 hides the retention times. A compound RF that does not
// convert throws ConversionError.
void OnShow(ArtSummEntries& entries, const ContinuingCalTexts& continuing,
            const InitCalEntries& initCal, const StandardLevels& levels);

// Leaving SampleEdit (mode 1 only): the VSTD***## check, then the level of
// that concentration gives the raw data file to look up, and becomes the
// selection. False when the number is refused: the focus goes back.
bool OnSampleExit(ArtSummEntries& entries, const StandardLevels& levels, Ui& ui);

// Reads the date, lab file ID and retention times of the standard of the level
// (from 0) from its raw data file. A file that cannot be opened is reported
// and shows the retention times for typing.
void LookUpStandardDataFile(ArtSummEntries& entries, int level, const StandardLevels& levels,
                            Ui& ui);

void ShowRetentionTimeSection(ArtSummEntries& entries, bool shown);

// The date boxes, MaskEdit1 to MaskEdit3.
enum class ArtSummDate { MaskEdit1, MaskEdit2, MaskEdit3 };

// Leaving a date box: an unfilled or invalid date is refused with "Incorrect
// Time Format" and keeps the focus; false then.
bool OnDateExit(ArtSummEntries& entries, ArtSummDate box, Ui& ui);

// Browse: a picked raw data file gives MaskEdit1 its date and time and
// LabFileEdit the lab file ID of its third line. A picked file that is not a
// DATA FILE is reported; its empty date then throws ConversionError, and both
// boxes keep their texts.
void BrowseButtonClick(ArtSummEntries& entries, Ui& ui);

// OK: the required fields and the three dates; true when the dialog may close.
bool OkButtonClick(ArtSummEntries& entries, Ui& ui);

// The list's selection changed.
void OnChange(ArtSummEntries& entries, int index);

// The Form VIII batch line: the eight texts, then the selection index.
QStringList ArtSummBatchFields(const ArtSummEntries& entries);
// Restores a Form VIII batch line; a selection that is not a whole number throws ConversionError.
void RestoreArtSummEntries(ArtSummEntries& entries, const QStringList& fields);

}  // namespace kvr
