/*
 * Rules behind the initial calibration dialog, worked on an InitCalEntries value without touching
 * a widget. Showing the dialog pulls dates in from the peers, leaving a box or pressing OK judges
 * them, and OK pushes them back out to the peers. Browsing widens the two dates to cover the
 * picked file's time and fills that level's ID. The last two functions turn the entries into batch
 * fields and back, and must agree on field positions. A date is kept as text throughout and
 * becomes a QDateTime only while a browsed file is merged.
 */
#include "forms/calibration/init_cal_entries.h"

#include "forms/calibration/data_file_header.h"
#include "forms/date_box.h"
#include "forms/required_input.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

// DateOfMaskText compares against this character for character, so its blanks must match what an
// untouched box yields.
const QString kUnfilledBox = QStringLiteral("  /  /       :  ");

// The file-open dialog's filter list; Browse picks from index 5, text files.
const char* const kOpenFilter =
    "Quantitation Files (*.prn)|*.prn|Calibration Files (*.cal)|*.cal|Check Calib. Files "
    "(*.check)|*.check|KVRForm File (*.kvf)|*.kvf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
// Counted from 1: Text Files is the fifth pair of kOpenFilter, so a pair inserted before it moves
// this number.
constexpr int kTextFilesFilter = 5;

// A box's time, or none when the box is empty; a text that is not a time throws.
std::optional<QDateTime> timeInBox(const QString& box) {
    if (IsBlankDate(box)) return std::nullopt;
    return StrToDateTime(box);
}

// No time becomes an empty entry again, so a bound that is still unknown survives the round trip
// through timeInBox.
QString boxTextOf(const std::optional<QDateTime>& time) {
    return time ? DateTimeToText(*time) : QString();
}

}  // namespace

// levelDate and levelPath are left alone; they keep what the last browse stored.
void ClearInitCalEntries(InitCalEntries& entries) {
    entries.CalStartMaskEdit.clear();
    entries.CalEndMaskEdit.clear();
    for (QString& entry : entries.CalFileEdit) entry.clear();
}

// Only the wholly unfilled mask turns empty; a partly typed date is kept as it stands, so the exit
// check can still refuse it.
QString DateOfMaskText(const QString& boxText) {
    return boxText == kUnfilledBox ? QString() : boxText;
}

QString MaskTextOfDate(const QString& date) {
    return date.isEmpty() ? kUnfilledBox : date;
}

// One character other than white space or / : _ counts as typed: "__/__/____" is blank, "1 /  /"
// is not. An empty text runs through the loop and is blank too.
bool IsBlankDate(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace() && c != u'/' && c != u':' && c != u'_') return false;
    return true;
}

// Each date is taken on its own: a null or blank peer leaves that box with its present text.
void OnShow(InitCalEntries& entries, const InitCalPeers& peers) {
    if (peers.checkCalFirst && !IsBlankDate(*peers.checkCalFirst))
        entries.CalStartMaskEdit = *peers.checkCalFirst;
    if (peers.checkCalLast && !IsBlankDate(*peers.checkCalLast))
        entries.CalEndMaskEdit = *peers.checkCalLast;
}

// The order decides: Cancel passes whatever the text, then a blank box is settled by the target
// alone, and only a text with something typed reaches IsWholeDate.
bool DateExitAccepted(const QString& date, FocusTarget next) {
    if (next == FocusTarget::CancelButton) return true;
    if (IsBlankDate(date)) return next != FocusTarget::OkButton;
    return IsWholeDate(date, kDateTimeBox);
}

bool OnExitDate(const QString& date, CalDate box, FocusTarget next, Ui& ui) {
    if (DateExitAccepted(date, next)) return true;
    const bool start = box == CalDate::CalStartMaskEdit;
    const QString field =
        start ? "Calibration Date/Time of 1st Standard" : "Calibration Date/Time of Last Standard";
    // The box kind chosen here shapes the message only; DateExitAccepted judges both boxes as
    // kDateTimeBox.
    ui.showMessage("Incorrect Time Format",
                   DateFormatMessage(field, date, start ? kDateTimeBox : kLastStandardBox),
                   MessageIcon::None);
    return false;
}

std::optional<InitCalFocus> OkButtonClick(InitCalEntries& entries, int levelCount,
                                          bool& initCalConfirmed, const InitCalPeers& peers,
                                          Ui& ui) {
    // Passing OkButton as the target makes a blank date fail as well. A refusal returns before the
    // confirmation flag or a peer is touched.
    if (!OnExitDate(entries.CalStartMaskEdit, CalDate::CalStartMaskEdit, FocusTarget::OkButton, ui))
        return InitCalFocus{InitCalFocus::CalStartMaskEdit};
    if (!OnExitDate(entries.CalEndMaskEdit, CalDate::CalEndMaskEdit, FocusTarget::OkButton, ui))
        return InitCalFocus{InitCalFocus::CalEndMaskEdit};

    std::optional<InitCalFocus> focus;
    // Only the first blank ID is reported. With five levels and the third blank, the message names
    // ID 3 and the focus gets level 2. The bound on kMaxLevels keeps a larger count inside the
    // array.
    for (int level = 0; level < std::min(levelCount, kMaxLevels); ++level) {
        if (!entries.CalFileEdit[level].trimmed().isEmpty()) continue;
        ui.showMessage("Required Input Missing",
                       RequiredInputText("Calibration Lab File ID " + QString::number(level + 1)),
                       MessageIcon::None);
        focus = InitCalFocus{InitCalFocus::CalFileEdit, level};
        break;
    }
    // Reached with a missing ID too, because the loop stores the focus instead of returning. The
    // first 10 characters of "mm/dd/yyyy hh:nn" are the date without its time.
    initCalConfirmed = true;
    // The internal standard summary dialog's boxes take the date only.
    if (peers.isSummaryFirst) *peers.isSummaryFirst = entries.CalStartMaskEdit.left(10);
    if (peers.isSummaryLast) *peers.isSummaryLast = entries.CalEndMaskEdit.left(10);
    // OnShow reads these same two strings, so the dates confirmed here come back at the next
    // showing unless the peer dialog changes them.
    if (peers.checkCalFirst) *peers.checkCalFirst = entries.CalStartMaskEdit;
    if (peers.checkCalLast) *peers.checkCalLast = entries.CalEndMaskEdit;
    return focus;
}

void TakeBrowsedFile(InitCalEntries& entries, int level, const QString& path, Ui& ui) {
    if (level < 0 || level >= kMaxLevels) return;
    // Taken into a copy: a file that is no DATA FILE, or whose date does not
    // convert, leaves the entries as they were.
    InitCalEntries taken = entries;
    if (!ReadDataFileHeader(path, level, taken, ui)) return;

    // A box text that does not convert throws here, while entries is still untouched.
    std::optional<QDateTime> start = timeInBox(taken.CalStartMaskEdit);
    std::optional<QDateTime> end = timeInBox(taken.CalEndMaskEdit);
    // The range only ever widens. With 09:00 and 11:00 in the boxes, a file of 12:30 moves the end
    // alone; with both empty, 12:30 becomes start and end. A file without a date line changes
    // neither.
    if (!taken.levelDate[level].isEmpty()) {
        const QDateTime t = StrToDateTime(taken.levelDate[level]);
        if (!end || t > *end) end = t;
        if (!start || t < *start) start = t;
    }
    taken.CalStartMaskEdit = boxTextOf(start);
    taken.CalEndMaskEdit = boxTextOf(end);
    taken.CalFileEdit[level] = NamePart(taken.levelPath[level]).toLower();
    // The single point where the result is stored; each conversion that can throw lies before it.
    entries = taken;
}

// True tells that a file was picked, not that its contents were taken, since TakeBrowsedFile
// reports nothing back.
bool OnBrowseClick(InitCalEntries& entries, int level, RememberedFolders& folders, Ui& ui) {
    OpenFileRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = kTextFilesFilter;
    request.initialFolder = folders.getFolder(RememberedFolders::TextFiles, ui);
    const OpenFileResult pick = ui.pickOpenFiles(request);
    if (!pick.accepted || pick.files.isEmpty()) return false;
    TakeBrowsedFile(entries, level, pick.files.first(), ui);
    return true;
}

// All kMaxLevels IDs are written, blank ones included, so level n is found at field n + 2 whatever
// number of levels is in use.
QStringList InitCalBatchFields(const InitCalEntries& entries) {
    QStringList fields{MaskTextOfDate(entries.CalStartMaskEdit),
                       MaskTextOfDate(entries.CalEndMaskEdit)};
    for (const QString& id : entries.CalFileEdit) fields << id;
    return fields;
}

// QStringList::value gives an empty string past the end, so a short line needs no length check.
bool RestoreInitCalEntries(InitCalEntries& entries, const QStringList& fields) {
    entries.CalStartMaskEdit = DateOfMaskText(fields.value(0));
    entries.CalEndMaskEdit = DateOfMaskText(fields.value(1));
    for (int level = 0; level < kMaxLevels; ++level)
        entries.CalFileEdit[level] = fields.value(level + 2);
    // Tests only that something is typed in both boxes; the texts are not checked as dates here.
    return !IsBlankDate(entries.CalStartMaskEdit) && !IsBlankDate(entries.CalEndMaskEdit);
}

}  // namespace kvr
