/*
 * Works out the values of the internal standard summary dialog as functions over one
 * ArtSummEntries, with no widget involved. OnShow fills it from the two calibration dialogs and,
 * in mode 1, lists the level labels. OnSampleExit needs that list: it matches the sample number's
 * concentration to a label, then LookUpStandardDataFile takes date, lab file ID and retention
 * times from that level's raw data file. A refused exit returns false after a message and leaves
 * the control's name in focusRequest. OkButtonClick goes over the dates again and looks for empty
 * required fields.
 */
#include "forms/continuing/art_summ_entries.h"

#include "data/text_line.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/data_file_header.h"
#include "forms/date_box.h"
#include "forms/required_input.h"
#include "platform/conversion.h"
#include "platform/paths.h"
#include "platform/text_reader.h"

namespace kvr {

namespace {

constexpr int kListedLevels = 5;  // ConcCombo holds the labels of levels 0 to 4
// The matching loop also stops at the end of ConcCombo, so with the five entries OnShow adds, the
// list's size ends it first.
constexpr int kMatchedLevels = 10;

const QString kFormatMessage =
    "The sample ID format appears to be incorrect.\n\nThe format should be VSTD***## where:\n"
    "  *** represents the standard concentration and\n  ## is one or two unique characters.\n"
    "(See 'Statement of Work for Organics Analysis'\nPage B-40)";

// Tests what the concentration needs: at least seven characters, with digits at indexes 4 and 6
// and a digit or a point at index 5. "VSTD050AB" passes with "050" and "VSTD0.5AB" with "0.5",
// while "VSTD50A" fails on its last character.
bool validSampleNumber(const QString& text) {
    if (text.trimmed().isEmpty() || text.size() < 7) return false;
    return text.at(4).isDigit() && (text.at(5).isDigit() || text.at(5) == u'.') &&
           text.at(6).isDigit();
}

// The text after the last blank or tab of the trimmed line; nullopt when the
// line holds no blank (the name alone).
std::optional<QString> retentionTimeOf(const QString& line) {
    const QString trimmed = line.trimmed();
    // lastIndexOf gives -1 for a character that is absent, so the maximum is negative only when
    // the line has neither a blank nor a tab.
    const qsizetype cut = std::max(trimmed.lastIndexOf(u' '), trimmed.lastIndexOf(u'\t'));
    if (cut < 0) return std::nullopt;
    return trimmed.mid(cut + 1).trimmed();
}

// The calibration report's standards list, the line after "data file(s)";
// empty when the report has none.
QString standardsList(TextReader& report) {
    // The search moves the reader forward and does not rewind it; the line returned is the one
    // after the first whose trimmed text starts with "data" in either case.
    while (!report.atEnd())
        if (report.readLine().trimmed().left(4).toLower() == u"data") return report.readLine();
    return {};
}

// Returns a reference into the entries, so it must not outlive them. MaskEdit3 leaves the switch
// for the final return, which gives every path a result.
QString& dateBox(ArtSummEntries& entries, ArtSummDate box) {
    switch (box) {
        case ArtSummDate::MaskEdit1:
            return entries.MaskEdit1;
        case ArtSummDate::MaskEdit2:
            return entries.MaskEdit2;
        case ArtSummDate::MaskEdit3:
            break;
    }
    return entries.MaskEdit3;
}

// These names end up in focusRequest and have to stay equal to the control names used there.
const char* dateBoxName(ArtSummDate box) {
    switch (box) {
        case ArtSummDate::MaskEdit1:
            return "MaskEdit1";
        case ArtSummDate::MaskEdit2:
            return "MaskEdit2";
        case ArtSummDate::MaskEdit3:
            break;
    }
    return "MaskEdit3";
}

// The box's label as the messages name it, and its shape.
QString dateBoxLabel(ArtSummDate box) {
    switch (box) {
        case ArtSummDate::MaskEdit1:
            return "Date Time Analyzed";
        case ArtSummDate::MaskEdit2:
            return "Initial Calibration Dates (First Standard)";
        case ArtSummDate::MaskEdit3:
            break;
    }
    return "Initial Calibration Dates (Last Standard)";
}

const DateBoxShape& dateBoxShape(ArtSummDate box) {
    return box == ArtSummDate::MaskEdit1 ? kDateTimeBox : kDayBox;
}

// Characters 1 to 10 of the first date that is filled; nullopt when neither is.
std::optional<QString> firstDate(const QString& preferred, const QString& other) {
    // The cut to ten characters turns "mm/dd/yyyy hh:nn" into "mm/dd/yyyy", the shape OnDateExit
    // demands of MaskEdit2 and MaskEdit3.
    if (!IsUnfilledDate(preferred)) return preferred.left(10);
    if (!IsUnfilledDate(other)) return other.left(10);
    return std::nullopt;
}

}  // namespace

// Any index other than 0 and 1 gives RTEdit3, so callers must keep to 0 to 2.
QString& RetentionTimeEdit(ArtSummEntries& entries, int standard) {
    return standard == 0 ? entries.RTEdit1 : standard == 1 ? entries.RTEdit2 : entries.RTEdit3;
}

// The cast is harmless because the other overload only picks a member and writes nothing, and the
// result is const again.
const QString& RetentionTimeEdit(const ArtSummEntries& entries, int standard) {
    return RetentionTimeEdit(const_cast<ArtSummEntries&>(entries), standard);
}

void ClearArtSummEntries(ArtSummEntries& entries) {
    // The mode comes from the command that opens the dialog and not from typed input, so it is
    // carried over the reset; a pending focusRequest is dropped with the rest.
    const ArtSummMode mode = entries.mode;
    entries = ArtSummEntries{};
    entries.mode = mode;
}

QString ConcComboText(const ArtSummEntries& entries) {
    // The index can lie outside the list, for instance while the list is still empty after a batch
    // restore. OkButtonClick counts the empty result as a missing concentration.
    if (entries.selectionIndex < 0 || entries.selectionIndex >= entries.ConcCombo.size()) return {};
    return entries.ConcCombo.at(entries.selectionIndex);
}

void OnShow(ArtSummEntries& entries, const ContinuingCalTexts& continuing,
            const InitCalEntries& initCal, const StandardLevels& levels) {
    // Blank or unfilled source texts are passed over, so what the entries already hold survives a
    // showing that has nothing to replace it.
    if (!continuing.ZRT_IDEdit.trimmed().isEmpty())
        entries.SampleEdit = continuing.ZRT_IDEdit.trimmed();
    if (!continuing.LabFileEdit.trimmed().isEmpty())
        entries.LabFileEdit = continuing.LabFileEdit.trimmed().toLower();
    if (!IsUnfilledDate(continuing.MaskEdit1)) entries.MaskEdit1 = continuing.MaskEdit1;
    // The initial calibration dialog's date wins; the continuing dialog's is used when the first
    // is unfilled, and with both unfilled the box keeps its text.
    if (auto start = firstDate(initCal.CalStartMaskEdit, continuing.MaskEdit2))
        entries.MaskEdit2 = *start;
    if (auto end = firstDate(initCal.CalEndMaskEdit, continuing.MaskEdit3))
        entries.MaskEdit3 = *end;
    entries.focusRequest = QStringLiteral("SampleEdit");

    if (entries.mode == ArtSummMode::CheckReport) {
        ShowRetentionTimeSection(entries, false);
        return;
    }
    // The list is emptied before the report is read, so a ConversionError from the records leaves
    // it empty, with the texts and the focus above already set.
    entries.ConcCombo.clear();
    std::vector<CalibrationRecord> records;
    if (auto report = TextReader::open(ResolveFile(levels.calibrationReport)))
        records = ReadCalibrationRecords(*report, levels.levelCount);
    // Without records five empty entries are still added. The default selection 1 then lies inside
    // the list, yet ConcComboText is empty and OK refuses it.
    for (int level = 0; level < kListedLevels; ++level)
        entries.ConcCombo << (records.empty() ? QString() : GetLevelLabel(records, level));
}

bool OnSampleExit(ArtSummEntries& entries, const StandardLevels& levels, Ui& ui) {
    if (entries.mode == ArtSummMode::CheckReport) return true;
    const QString& sample = entries.SampleEdit;
    if (!validSampleNumber(sample)) {
        ui.showMessage("Warning", kFormatMessage, MessageIcon::None);
        entries.focusRequest = QStringLiteral("SampleEdit");
        return false;
    }
    // Cannot meet a malformed number, because validSampleNumber has passed these three characters:
    // "VSTD050AB" gives "050" and so 50.
    const double concentration = StrToFloat(sample.mid(4, 3));
    for (int level = 0; level < kMatchedLevels && level < entries.ConcCombo.size(); ++level) {
        const auto amount = ToFloat(entries.ConcCombo.at(level));
        // Numbers are compared, not texts, so "050" finds the label "50". The match is exact,
        // without a tolerance, and the first equal level wins.
        if (amount && *amount == concentration) {
            // Form VIII prints the areas of the level the sample number names.
            entries.selectionIndex = level;
            // The outcome of the lookup does not change the result: true means that the number
            // names a listed level, even if its raw data file could not be opened.
            LookUpStandardDataFile(entries, level, levels, ui);
            return true;
        }
    }
    ui.showMessage("Warning",
                   "A calibration concentration of " + FormatGeneral(concentration) +
                       " was not found.\nPlease re-enter the sample ID with a calibration "
                       "concentration.",
                   MessageIcon::None);
    entries.focusRequest = QStringLiteral("SampleEdit");
    return false;
}

void LookUpStandardDataFile(ArtSummEntries& entries, int level, const StandardLevels& levels,
                            Ui& ui) {
    // With no levels, or a report that does not open, the entries stay as they are and no message
    // comes; only the raw data file has a warning.
    if (levels.levelCount == 0) return;
    const QString reportPath = ResolveFile(levels.calibrationReport);
    auto report = TextReader::open(reportPath);
    if (!report) return;
    // The list has one path per level in level order, so level 2 skips two fields and takes the
    // third.
    const QString path = FirstField(DropFields(standardsList(*report), level));
    const QString resolved =
        path.trimmed().isEmpty() ? QString() : ResolveFile(path, FolderOf(reportPath));
    auto raw = TextReader::open(resolved);
    if (!raw) {
        ui.showMessage("Warning",
                       "The appropriate raw data file could not be found.\nPlease enter and "
                       "check all data entries.",
                       MessageIcon::None);
        ShowRetentionTimeSection(entries, true);
        return;
    }
    // The order of the reads follows the file: the first line is skipped, the second holds the
    // date and the third the lab file ID.
    raw->readLine();
    try {
        // The line is read before the conversion can throw, so after a bad date the next read
        // still gets the third line.
        entries.MaskEdit1 = DateTimeToText(StrToDateTime(raw->readLine().trimmed()));
    } catch (const ConversionError&) {
        // A date line that is not a date leaves the box as it is.
    }
    entries.LabFileEdit = TextAfterLast(raw->readLine().trimmed(), u'\\');
    for (int standard = 0; standard < 3; ++standard) {
        // A standard that is not found, or whose line holds the name alone, keeps the retention
        // time it had, and the loop goes on to the next.
        if (!FindLineByField(kInternalStandards[standard], 1, *raw)) continue;
        if (auto rt = retentionTimeOf(raw->readLine())) RetentionTimeEdit(entries, standard) = *rt;
    }
}

void ShowRetentionTimeSection(ArtSummEntries& entries, bool shown) {
    entries.retentionTimeShown = shown;
}

// Serves both the leaving of a box and OkButtonClick, so the same message and focus request come
// from either.
bool OnDateExit(ArtSummEntries& entries, ArtSummDate box, Ui& ui) {
    const QString& text = dateBox(entries, box);
    if (IsWholeDate(text, dateBoxShape(box))) return true;
    ui.showMessage("Incorrect Time Format",
                   DateFormatMessage(dateBoxLabel(box), text, dateBoxShape(box)),
                   MessageIcon::None);
    entries.focusRequest = QString(dateBoxName(box));
    return false;
}

void BrowseButtonClick(ArtSummEntries& entries, Ui& ui) {
    OpenFileRequest request;
    request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    const OpenFileResult picked = ui.pickOpenFiles(request);
    if (!picked.accepted || picked.files.isEmpty()) return;
    const QString path = picked.files.front();
    // The date is converted and the header read before the first assignment, so an exception here
    // cannot leave one box new and the other old.
    const QDateTime analysed = StrToDateTime(ReadDataFileDate(path, ui));
    const auto header = ReadRawDataHeader(path);
    entries.MaskEdit1 = DateTimeToText(analysed);
    if (header) entries.LabFileEdit = TextAfterLast(header->labFileId.trimmed(), u'\\').toLower();
}

bool OkButtonClick(ArtSummEntries& entries, Ui& ui) {
    std::optional<QString> missing;
    QString missingLabel;
    // Keeps the first empty field only; later calls return at once, so the order of the calls
    // decides which field is reported.
    const auto note = [&](const QString& text, const char* control, const QString& label) {
        if (missing || !text.trimmed().isEmpty()) return;
        missing = QString(control);
        missingLabel = label;
    };
    note(entries.LabFileEdit, "LabFileEdit", "Lab File ID (Standard)");
    note(entries.SampleEdit, "SampleEdit", "ZRT Sample No.");
    const bool mode1 = entries.mode == ArtSummMode::CalibrationLevel;
    // Mode 0 hides the retention times and fills no list, so these four are required in mode 1
    // alone.
    if (mode1) {
        note(entries.RTEdit1, "RTEdit1", "Retention Time of " + QString(kInternalStandards[0]));
        note(entries.RTEdit2, "RTEdit2", "Retention Time of " + QString(kInternalStandards[1]));
        note(entries.RTEdit3, "RTEdit3", "Retention Time of " + QString(kInternalStandards[2]));
        note(ConcComboText(entries), "ConcCombo", "Concentration");
    }
    // A refused date goes before a missing field: with LabFileEdit empty and MaskEdit2 unfilled,
    // the user first gets the date message and the focus goes to MaskEdit2.
    for (const ArtSummDate box :
         {ArtSummDate::MaskEdit1, ArtSummDate::MaskEdit2, ArtSummDate::MaskEdit3})
        if (!OnDateExit(entries, box, ui)) return false;
    if (!missing) return true;
    ui.showMessage("Required Input Missing", RequiredInputText(missingLabel), MessageIcon::None);
    // The concentration list is never shown; a hidden retention time is shown to be typed.
    if (*missing == u"ConcCombo") return false;
    if (missing->startsWith(u"RTEdit")) ShowRetentionTimeSection(entries, true);
    entries.focusRequest = *missing;
    return false;
}

// The index is stored unchecked; ConcComboText copes with one outside the list, such as -1 for no
// selection.
void OnChange(ArtSummEntries& entries, int index) {
    entries.selectionIndex = index;
}

QStringList ArtSummBatchFields(const ArtSummEntries& entries) {
    // An unfilled date box is saved with its mask's literals.
    const auto saved = [](const QString& date, const char* unfilled) {
        return date.isEmpty() ? QString(unfilled) : date;
    };
    // RestoreArtSummEntries reads these fields by position, so a change of order here has to be
    // made there too.
    return {entries.SampleEdit,
            entries.LabFileEdit,
            saved(entries.MaskEdit1, "  /  /       :  "),
            saved(entries.MaskEdit2, "  /  /    "),
            saved(entries.MaskEdit3, "  /  /    "),
            entries.RTEdit1,
            entries.RTEdit2,
            entries.RTEdit3,
            QString::number(entries.selectionIndex)};
}

void RestoreArtSummEntries(ArtSummEntries& entries, const QStringList& fields) {
    // QStringList::value gives an empty text for a position past the end, so a short line restores
    // its lacking fields as empty.
    const auto field = [&fields](int n) { return fields.value(n); };
    entries.SampleEdit = field(0);
    entries.LabFileEdit = field(1);
    entries.MaskEdit1 = field(2);
    entries.MaskEdit2 = field(3);
    entries.MaskEdit3 = field(4);
    entries.RTEdit1 = field(5);
    entries.RTEdit2 = field(6);
    entries.RTEdit3 = field(7);
    // An empty or absent index falls back to 1, the default of a fresh ArtSummEntries. This comes
    // last, so when StrToInt throws, the eight texts have already been replaced.
    entries.selectionIndex = field(8).isEmpty() ? 1 : StrToInt(field(8));
}

}  // namespace kvr
