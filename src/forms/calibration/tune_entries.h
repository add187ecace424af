#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <limits>

#include "data/data_file_set.h"
#include "platform/ui.h"

namespace kvr {

// What the tune dialog's unfilled date and time boxes hold.
inline const QString kUnfilledTuneDate = QStringLiteral("  /  /    ");
inline const QString kUnfilledTuneTime = QStringLiteral("  :  ");

inline constexpr int kTuneHelpContext = 124;

constexpr int kIonCount = 9;

// One ion of the BFB spectrum and its acceptance criterion; the limits pass.
struct IonCriterion {
    const char* mass;     // m/e
    const char* shown;    // in the dialog's grid
    const char* printed;  // on the form
    double low;
    double high;
    int footnote;  // 0: a plain row; 1 (%mass 174) or 2 (%mass 176): a bracketed row
};

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// In grid order: the values are typed already relative to masses 95, 174 and 176.
inline constexpr std::array<IonCriterion, kIonCount> kIonCriteria = {{
    {"50", "15.0 - 40.0% of mass 95", "15.0 - 40.0% of mass 95", 15.0, 40.0, 0},
    {"75", "30.0 - 80.0% of mass 95", "30.0 - 80.0% of mass 95", 30.0, 80.0, 0},
    {"95", "Base peak, 100% relative abundance", "Base peak, 100% relative abundance", -kNoLimit,
     kNoLimit, 0},
    {"96", "5.0 - 9.0% of mass 95", "5.0 - 9.0% of mass 95", 5.0, 9.0, 0},
    {"173", "Less than 2.0% of mass 174", "Less than 2.0% of mass 174", -kNoLimit, 2.0, 1},
    {"174", "50.0 - 120.0% of mass 95", "50.0 - 120% of mass 95", 50.0, 120.0, 0},
    {"175", "5.0 - 9.0% of mass 174", "5.0 - 9.0% of mass 174", 5.0, 9.0, 1},
    {"176", "95.0 - 101.0% of mass 174", "95 - 101% of mass 174", 95.0, 101.0, 1},
    {"177", "5.0 - 9.0% of mass 176", "5.0 - 9.0% of mass 176", 5.0, 9.0, 2},
}};

// The values of the instrument performance check dialog (TTuneForm).
struct TuneEntries {
    QString SampleEdit;  // the tune's ZRT sample number
    QString InstrEdit;
    QString FileEdit;                       // the tune's lab file ID
    QString MaskEdit1 = kUnfilledTuneDate;  // BFB injection date, "mm/dd/yyyy"
    QString MaskEdit2 = kUnfilledTuneTime;  // BFB injection time, "hh:nn"
    // The abundance column of the grid, one cell per ion in kIonCriteria's order.
    std::array<QString, kIonCount> StringGrid1;
    // While the dialog is shown: the sample list position of the header sample.
    int Tag = 0;

    bool operator==(const TuneEntries&) const = default;
};

// The dialog's controls, for the focus after a failed check.
enum class TuneControl { SampleEdit, InstrEdit, FileEdit, MaskEdit1, MaskEdit2, StringGrid1 };

// The outcome of OK: passed, or the control (and grid row, 0 for the first ion)
// that gets the focus.
struct TuneCheck {
    bool passed = true;
    TuneControl focus = TuneControl::SampleEdit;
    int ion = 0;
};

// Whether a box holds its part whole: a date without a time, a time without a date.
bool IsTuneDate(const QString& text);
bool IsTuneTime(const QString& text);
// A real number as the abundance cells take it.
bool IsAbundance(const QString& text);

// Shown: the instrument ID is refilled from the header sample at Tag.
void ShowTuneForm(TuneEntries& entries, const DataFileSet& files);

// Leaving the date or time box (for any control but Cancel): "Incorrect Time
// Format" and false when it does not hold a date (MaskEdit1) or time (MaskEdit2).
bool ExitTuneDate(const TuneEntries& entries, TuneControl box, Ui& ui);

// OK: each check in turn; the first that fails shows its message.
TuneCheck OkButtonClick(const TuneEntries& entries, Ui& ui);

// The data file set was cleared: the abundances go, the rest stays.
void ClearTuneAbundances(TuneEntries& entries);

// The Form V batch line: the five boxes, then the nine abundances. Missing
// fields are empty; a missing date or time is the unfilled box.
void RestoreTuneEntries(TuneEntries& entries, const QStringList& fields);
QStringList TuneBatchFields(const TuneEntries& entries);

}  // namespace kvr
