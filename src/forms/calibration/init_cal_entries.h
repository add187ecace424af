#pragma once

#include <QString>
#include <array>
#include <optional>

#include "data/paths_file.h"
#include "forms/calibration/calibration_record.h"
#include "platform/ui.h"

namespace kvr {

inline constexpr int kInitCalHelpContext = 126;
// F1 on the dialog's Help button.
inline constexpr int kInitCalHelpButtonContext = 440;

// The values of the initial calibration dialog (TInitCalInput).
struct InitCalEntries {
    QString CalStartMaskEdit;  // first standard, "mm/dd/yyyy hh:nn"; empty when unfilled
    QString CalEndMaskEdit;    // last standard
    // Lab file IDs of the levels: CalFileEdit[0] is CalFileEdit1 ... CalFileEdit[9] is
    // CalFileEdit10.
    std::array<QString, kMaxLevels> CalFileEdit;
    // Per level, the trimmed date line and path line of the last DATA FILE browsed for it.
    std::array<QString, kMaxLevels> levelDate;
    std::array<QString, kMaxLevels> levelPath;
    bool operator==(const InitCalEntries&) const = default;
};

// Both date boxes and the ten level entries become empty.
void ClearInitCalEntries(InitCalEntries& entries);

// A date box's text as the entries keep it: empty for the unfilled box
// "  /  /       :  ", else as typed. MaskTextOfDate is the way back, for the
// box and for the batch line.
QString DateOfMaskText(const QString& boxText);
QString MaskTextOfDate(const QString& date);
// Nothing typed: empty, blanks, or the unfilled mask.
bool IsBlankDate(const QString& text);

// The dialog shows the entry, number and Browse button of level (from 0) only
// for the levels the calibration has.
inline bool LevelShown(int level, int levelCount) {
    return level < levelCount;
}

// The calibration date boxes of the continuing calibration dialog (its
// MaskEdit2 and MaskEdit3) and of the internal standard summary dialog (its
// MaskEdit2 and MaskEdit3, dates only). Null where that dialog is not built.
struct InitCalPeers {
    QString* checkCalFirst = nullptr;
    QString* checkCalLast = nullptr;
    QString* isSummaryFirst = nullptr;
    QString* isSummaryLast = nullptr;
};

// When the dialog is shown: the continuing calibration dialog's dates, where
// filled, replace the two boxes.
void OnShow(InitCalEntries& entries, const InitCalPeers& peers);

// Where the focus goes when a date box is left.
enum class FocusTarget { OkButton, CancelButton, OtherControl };

// The two date boxes.
enum class CalDate { CalStartMaskEdit, CalEndMaskEdit };

// Leaving a date box: to Cancel, or with the box empty to any control but OK,
// nothing is checked. Otherwise a text that is no whole date and time gets
// "Incorrect Time Format" naming the box, and false: the box takes the focus back.
bool OnExitDate(const QString& date, CalDate box, FocusTarget next, Ui& ui);
// The same judgement without the message.
bool DateExitAccepted(const QString& date, FocusTarget next);

// The control OK gives the focus to when a check fails.
struct InitCalFocus {
    enum Control { CalStartMaskEdit, CalEndMaskEdit, CalFileEdit } control;
    int level = 0;  // of CalFileEdit, from 0
    bool operator==(const InitCalFocus&) const = default;
};

// OK: both dates must be dates and times (the dialog stays open on the first
// that is not), then the shown levels' lab file IDs must be filled. Past the
// dates the initial calibration counts as confirmed, even with an ID missing,
// and the two dates go to the peers. Returns the control to focus when the
// dialog stays open, nullopt when it may close.
std::optional<InitCalFocus> OkButtonClick(InitCalEntries& entries, int levelCount,
                                          bool& initCalConfirmed, const InitCalPeers& peers,
                                          Ui& ui);

// A DATA FILE picked for level (from 0): the entry takes its file name, and
// the two dates widen to take in its analysis time. A file that is not a DATA
// FILE empties the entry. A date line that does not convert throws
// ConversionError, the boxes as they were and the entry showing the file name.
void TakeBrowsedFile(InitCalEntries& entries, int level, const QString& path, Ui& ui);

// Browse of level (from 0): a text file picked in the folder remembered for
// text files, then TakeBrowsedFile. False when the pick was cancelled.
bool OnBrowseClick(InitCalEntries& entries, int level, RememberedFolders& folders, Ui& ui);

// The batch line's fields: both boxes as shown (mask text when unfilled),
// then the ten lab file IDs.
QStringList InitCalBatchFields(const InitCalEntries& entries);
// Restores the boxes and the IDs from a batch line; a missing field gives an
// empty entry. True when both dates are filled, which confirms the initial
// calibration.
bool RestoreInitCalEntries(InitCalEntries& entries, const QStringList& fields);

}  // namespace kvr
