#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "data/data_file_set.h"
#include "data/paths_file.h"
#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "platform/ui.h"

namespace kvr {

inline constexpr int kChkCalHelpContext = 127;

// The controls of the continuing calibration dialog that take the focus.
enum class ChkCalField {
    LabFileEdit,
    LimitEdit,
    ZRT_IDEdit,
    InstrEdit,
    MaskEdit1,
    MaskEdit2,
    MaskEdit3,
};

// A masked date box that was never filled.
inline const QString kUnfilledDateBox = QStringLiteral("  /  /       :  ");

// The values of the continuing calibration dialog (TChkCalForm).
struct ChkCalEntries {
    QString LabFileEdit;  // lab file ID of the continuing calibration standard
    QString LimitEdit;    // RF criteria file name, lower case, without its folder
    QString ZRT_IDEdit;   // sample number of the standard
    QString InstrEdit;
    QString MaskEdit1 = kUnfilledDateBox;  // continuing calibration, "mm/dd/yyyy hh:nn"
    QString MaskEdit2 = kUnfilledDateBox;  // first initial calibration standard
    QString MaskEdit3 = kUnfilledDateBox;  // last initial calibration standard

    // The RF criteria file as picked; empty when LimitEdit came from a batch.
    QString limitPath;
    // The folder of the batch file that restored LimitEdit.
    QString limitBatchFolder;

    // The control that gets the focus after a refused check.
    std::optional<ChkCalField> focus;
    bool operator==(const ChkCalEntries&) const = default;
};

QString& ChkCalText(ChkCalEntries& entries, ChkCalField field);

// Clear All and batch restore: every value empty.
void ClearChkCalEntries(ChkCalEntries& entries);

// The batch line: ZRT_IDEdit, LabFileEdit, LimitEdit, InstrEdit, MaskEdit1 to 3.
QStringList ChkCalBatchFields(const ChkCalEntries& entries);
// A missing field is empty (an unfilled date box for the dates). The criteria
// file's name will be looked for beside the batch file too.
void RestoreChkCalEntries(ChkCalEntries& entries, const QStringList& fields,
                          const QString& batchFolder);

// OnShow: while the check calibration report can be read, the instrument of
// the sample whose header the last Form IV command chose (left alone when that
// index is no longer in the sample list), the standard's sample number and lab
// file ID from the internal standard dialog, and the initial calibration dates
// from the initial calibration dialog, each where it is filled.
void ChkCalOnShow(ChkCalEntries& entries, const DataFileSet& files, int form4HeaderIndex,
                  const ArtSummEntries& artSumm, const InitCalEntries& initCal, Ui& ui);

// Leaving a date box (not towards Cancel): a text that is not a date and time
// is refused with "Incorrect Time Format" and keeps the focus. False then.
bool ChkCalExitDate(ChkCalEntries& entries, ChkCalField box, Ui& ui);

enum class ChkCalOk {
    DateRefused,   // a date box keeps the focus; nothing is copied
    InputMissing,  // a required value is empty; the standard is still passed on
    Accepted,
};

// OK: the three dates in order, then the first empty of LabFileEdit,
// LimitEdit, ZRT_IDEdit, InstrEdit ("Required Input Missing"). Once the dates
// pass, the standard's date, lab file ID and sample number go to the internal
// standard dialog, also when a value is missing.
ChkCalOk ChkCalOkButtonClick(ChkCalEntries& entries, ArtSummEntries& artSumm, Ui& ui);

// The field as the dialog labels it: "RF Criteria File".
QString ChkCalFieldLabel(ChkCalField field);

// The pick of both Browse buttons: a text file, from the folder remembered for text files.
OpenFileRequest ChkCalBrowseRequest(RememberedFolders& folders, Ui& ui);

// BrowseButton picked the standard's raw data file: its analysis time into
// MaskEdit1 and its lab file ID line into LabFileEdit. A file that is not a
// DATA FILE is reported and changes nothing; a date line that does not
// convert throws ConversionError, before anything changed.
void BrowseStandardFile(ChkCalEntries& entries, const QString& path, Ui& ui);

// Button1 picked an RF criteria file: kept with its full path and its folder
// remembered; LimitEdit shows its lower-cased name. A file of another kind is
// reported, empties LimitEdit and takes the focus; one that cannot be opened
// changes nothing.
void BrowseRfCriteriaFile(ChkCalEntries& entries, const QString& path, RememberedFolders& folders,
                          Ui& ui);

// The RF criteria file to read: the file as picked while it is there;
// otherwise the name in LimitEdit, matched without case, in the current
// folder, beside the batch file that restored it, then in the folder
// remembered for text files. Empty when none is found.
QString FindRfCriteriaFile(const ChkCalEntries& entries, const QString& textFolder);

}  // namespace kvr
