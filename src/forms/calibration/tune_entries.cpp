/*
 * Checks, fills and stores the values of the tune dialog without touching its controls. The
 * entries are passed in by reference and messages go out through Ui, so the functions keep no
 * state of their own. OkButtonClick() runs the full set of checks and names the control to focus,
 * while ExitTuneDate() applies the same date or time test to a single box. TuneBatchFields() and
 * RestoreTuneEntries() are a pair and have to agree on the field order.
 */
#include "forms/calibration/tune_entries.h"

#include "forms/date_box.h"
#include "platform/conversion.h"

namespace kvr {

namespace {

// Index of the first abundance in a batch line, after the five boxes: ion 0 is field 5 and ion 8
// is field 13.
constexpr int kBoxFields = 5;

void showRequired(Ui& ui) {
    ui.showMessage("All Fields Are Required", "Please enter a value.", MessageIcon::None);
}

// Names the box and the format it takes.
void showDateFormat(const TuneEntries& entries, TuneControl box, Ui& ui) {
    const QString message =
        box == TuneControl::MaskEdit1
            ? DateFormatMessage("BFB Injection Date", entries.MaskEdit1, kDayBox)
            : DateFormatMessage("BFB Injection Time", entries.MaskEdit2, kClockBox);
    ui.showMessage("Incorrect Time Format", message, MessageIcon::None);
}

}  // namespace

// The injection is the date box, a blank and the time box, converted once:
// each box holds its own part whole.
bool IsTuneDate(const QString& text) {
    return IsWholeDate(text, kDayBox);
}

bool IsTuneTime(const QString& text) {
    return IsWholeDate(text, kClockBox);
}

bool IsAbundance(const QString& text) {
    return ToFloat(text).has_value();
}

void ShowTuneForm(TuneEntries& entries, const DataFileSet& files) {
    // Without a sample list, or with Tag outside it, the instrument ID already entered stays. The
    // range check has to come before the cast to size_t, which would turn -1 into a huge index.
    if (!files.sampleList || entries.Tag < 0 ||
        entries.Tag >= static_cast<int>(files.sampleList->size()))
        return;
    entries.InstrEdit = (*files.sampleList)[static_cast<size_t>(entries.Tag)].field(instrumentId);
}

bool ExitTuneDate(const TuneEntries& entries, TuneControl box, Ui& ui) {
    const bool valid = box == TuneControl::MaskEdit1 ? IsTuneDate(entries.MaskEdit1)
                                                     : IsTuneTime(entries.MaskEdit2);
    if (!valid) showDateFormat(entries, box, ui);
    return valid;
}

TuneCheck OkButtonClick(const TuneEntries& entries, Ui& ui) {
    const auto failed = [](TuneControl control, int ion = 0) {
        return TuneCheck{false, control, ion};
    };
    if (entries.SampleEdit.trimmed().isEmpty()) {
        showRequired(ui);
        return failed(TuneControl::SampleEdit);
    }
    if (entries.InstrEdit.trimmed().isEmpty()) {
        showRequired(ui);
        return failed(TuneControl::InstrEdit);
    }
    if (!IsTuneDate(entries.MaskEdit1)) {
        showDateFormat(entries, TuneControl::MaskEdit1, ui);
        return failed(TuneControl::MaskEdit1);
    }
    if (entries.FileEdit.trimmed().isEmpty()) {
        showRequired(ui);
        return failed(TuneControl::FileEdit);
    }
    if (!IsTuneTime(entries.MaskEdit2)) {
        showDateFormat(entries, TuneControl::MaskEdit2, ui);
        return failed(TuneControl::MaskEdit2);
    }
    // Only the form of the number is tested, so a value outside the ion's limits in kIonCriteria
    // passes here. The row of the first bad cell goes back for the focus.
    for (int ion = 0; ion < kIonCount; ++ion) {
        if (IsAbundance(entries.StringGrid1[static_cast<size_t>(ion)])) continue;
        ui.showMessage("Incorrect Entry", "Entry must be a valid real number.", MessageIcon::None);
        return failed(TuneControl::StringGrid1, ion);
    }
    return {};
}

void ClearTuneAbundances(TuneEntries& entries) {
    for (QString& cell : entries.StringGrid1) cell.clear();
}

void RestoreTuneEntries(TuneEntries& entries, const QStringList& fields) {
    // A line shorter than 14 fields restores with empty text for the rest instead of reading past
    // the end.
    const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QString(); };
    entries.SampleEdit = field(0);
    entries.InstrEdit = field(1);
    entries.FileEdit = field(2);
    entries.MaskEdit1 = field(3).isEmpty() ? kUnfilledTuneDate : field(3);
    entries.MaskEdit2 = field(4).isEmpty() ? kUnfilledTuneTime : field(4);
    for (int ion = 0; ion < kIonCount; ++ion)
        entries.StringGrid1[static_cast<size_t>(ion)] = field(kBoxFields + ion);
}

QStringList TuneBatchFields(const TuneEntries& entries) {
    QStringList fields = {entries.SampleEdit, entries.InstrEdit, entries.FileEdit,
                          entries.MaskEdit1, entries.MaskEdit2};
    for (const QString& cell : entries.StringGrid1) fields << cell;
    return fields;
}

}  // namespace kvr
