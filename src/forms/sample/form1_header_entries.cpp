/*
 * Moves header texts between the dialog's controls, the sample records and two kinds of text file,
 * and starts printing. kControlTable ties header field numbers to entry members, so saving,
 * showing and file transfer all work by field number. Selecting a sample copies its filled fields
 * into the controls; edits stay there until SaveControl or SaveAll writes them to the record at
 * currentSample. Printing reads the record and not the controls, so PrintForm1Command saves first.
 */
#include "forms/sample/form1_header_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

#include "data/paths_file.h"
#include "forms/date_box.h"
#include "forms/sample/form1_printer.h"
#include "forms/sample/form1_tic_printer.h"
#include "forms/sample/sample_form_data.h"
#include "platform/paths.h"
#include "platform/text_reader.h"
#include "platform/whole_file.h"

namespace kvr {

namespace {

using Control = QString Form1HeaderEntries::*;

// The place in kControlTable is the header field number, so the rows must stay in field order. A
// row left out would still compile: std::array fills its tail with null member pointers.
struct TableEntry {
    Control control;
    const char* name;
};

// In header field order.
const std::array<TableEntry, kHeaderFieldCount> kControlTable = {{
    {&Form1HeaderEntries::ZRTComboBox, "ZRTComboBox"},
    {&Form1HeaderEntries::LabComboBox, "LabComboBox"},
    {&Form1HeaderEntries::Edit1, "Edit1"},
    {&Form1HeaderEntries::Edit2, "Edit2"},
    {&Form1HeaderEntries::Edit4, "Edit4"},
    {&Form1HeaderEntries::Edit5, "Edit5"},
    {&Form1HeaderEntries::Edit6, "Edit6"},
    {&Form1HeaderEntries::Edit7, "Edit7"},
    {&Form1HeaderEntries::ComboBox2, "ComboBox2"},
    {&Form1HeaderEntries::Edit10, "Edit10"},
    {&Form1HeaderEntries::ComboBox1, "ComboBox1"},
    {&Form1HeaderEntries::Edit9, "Edit9"},
    {&Form1HeaderEntries::ComboBox3, "ComboBox3"},
    {&Form1HeaderEntries::MaskEdit1, "MaskEdit1"},
    {&Form1HeaderEntries::MaskEdit2, "MaskEdit2"},
    {&Form1HeaderEntries::Edit13, "Edit13"},
    {&Form1HeaderEntries::Edit16, "Edit16"},
    {&Form1HeaderEntries::Edit17, "Edit17"},
    {&Form1HeaderEntries::Edit14, "Edit14"},
    {&Form1HeaderEntries::Edit18, "Edit18"},
    {&Form1HeaderEntries::Edit15, "Edit15"},
    {&Form1HeaderEntries::Edit19, "Edit19"},
    {&Form1HeaderEntries::ComboBox4, "ComboBox4"},
    {&Form1HeaderEntries::Edit3, "Edit3"},
    {&Form1HeaderEntries::ComboBox5, "ComboBox5"},
    {&Form1HeaderEntries::Edit8, "Edit8"},
}};

// The defaults file's thirteen lines, in file order.
constexpr HeaderIndex kDefaultFields[] = {
    labName,     contract, labCode,      caseNo,         modRefNo,          sdgNo,
    gcColumn,    columnId, columnLength, dilutionFactor, soilExtractVolume, soilAliquotVolume,
    purgeVolume,
};

// The common information file's seven lines, in file order.
constexpr HeaderIndex kCommonFields[] = {labName,  labCode,  contract,    modRefNo,
                                         gcColumn, columnId, columnLength};

const QString kDefaultsFileName = QStringLiteral("DefaultInfo.txt");
const QString kNotApplicable = QStringLiteral("N/A");

// The list may be absent, so its presence is tested before size() is read through it. With 3
// samples, 0 to 2 pass, while -1 and 3 fail.
bool validSample(const DataFileSet& files, int sample) {
    return files.sampleList && sample >= 0 && sample < static_cast<int>(files.sampleList->size());
}

// Blanks and control characters off both ends.
QString trimBlanks(const QString& text) {
    // Both ends move inwards past characters up to U+0020, so "\tA B\r" gives "A B" and blanks
    // alone give an empty text. Unlike QString::trimmed(), this strips a NUL and keeps a no-break
    // space.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= ' ') ++begin;
    while (end > begin && text.at(end - 1).unicode() <= ' ') --end;
    return text.mid(begin, end - begin);
}

// A date box leaves blanks in the places not typed ("1 /2 /2009 9 :30");
// the date conversion skips blanks before a number or separator.
// Opens a text file for reading; the analyst is told when it cannot be.
std::optional<TextReader> openText(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    return TextReader::fromBytes(file.readAll());
}

// The lines of a common information file: up to seven values, each a line
// of at most 99 characters without the ";" that separates a report's fields.
// Anything else (a report, the 13-line defaults file) is not one.
std::optional<QStringList> commonInformation(TextReader& reader) {
    constexpr qsizetype kLineLimit = 99;
    // Empty lines at the end are dropped before counting, so seven values followed by blank lines
    // still pass. An empty line between values is kept, because a value is known by its position.
    QStringList lines;
    while (!reader.atEnd()) lines << reader.readLine();
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    if (lines.isEmpty() || lines.size() > qsizetype(std::size(kCommonFields))) return std::nullopt;
    for (const QString& line : lines)
        if (line.size() > kLineLimit || line.contains(';') || line.contains(QChar(0)))
            return std::nullopt;
    return lines;
}

// Blanks at the ends may differ from the mask, but a single typed digit makes the box touched. An
// empty text is not the mask and gives false.
bool untouchedDate(const QString& text) {
    return text.trimmed() == kUntouchedDate.trimmed();
}

// Replaces the mark alone: a typed "12.5" or an empty text stays as it is.
void setZeroIfNotApplicable(QString& text) {
    if (text == kNotApplicable) text = "0";
}

}  // namespace

// The reference leads to the member inside entries, so assigning to it changes the control's text.
// at() throws std::out_of_range for an index outside the table; a negative one becomes a huge
// size_t and throws as well.
QString& HeaderControl(Form1HeaderEntries& entries, int index) {
    return entries.*kControlTable.at(static_cast<size_t>(index)).control;
}

const QString& HeaderControl(const Form1HeaderEntries& entries, int index) {
    return entries.*kControlTable.at(static_cast<size_t>(index)).control;
}

QString HeaderControlName(int index) {
    return QString::fromLatin1(kControlTable.at(static_cast<size_t>(index)).name);
}

QString Form1HeaderCaption(Form1Mode mode) {
    return mode == Form1Mode::Tic ? "Form 1 TIC Header" : "Form 1 Header";
}

int Form1HeaderHelpContext(Form1Mode mode) {
    return mode == Form1Mode::Tic ? kForm1TicHelpContext : kForm1HelpContext;
}

// The pointer leads into the list itself, so writes reach the stored record. It must not be kept
// once the list is replaced or resized.
SampleRecord* CurrentSample(const Form1HeaderEntries& entries, DataFileSet& files) {
    if (!validSample(files, entries.currentSample)) return nullptr;
    return &(*files.sampleList)[static_cast<size_t>(entries.currentSample)];
}

void SaveControl(const Form1HeaderEntries& entries, DataFileSet& files, int index) {
    if (SampleRecord* sample = CurrentSample(entries, files))
        sample->headerFields[static_cast<size_t>(index)] = HeaderControl(entries, index);
}

void SaveAll(const Form1HeaderEntries& entries, DataFileSet& files) {
    for (int index = 0; index < kHeaderFieldCount; ++index) SaveControl(entries, files, index);
}

// An out-of-range sample leaves the controls alone. Texts kept for empty fields are live values:
// if Edit7 shows "No123" and the selected sample has no sdgNo, SaveAll stores "No123" in it.
void ShowSample(Form1HeaderEntries& entries, const DataFileSet& files, int sample) {
    if (!validSample(files, sample)) return;
    const SampleRecord& record = (*files.sampleList)[static_cast<size_t>(sample)];
    for (int index = 0; index < kHeaderFieldCount; ++index) {
        const QString& value = record.headerFields[static_cast<size_t>(index)];
        if (!value.isEmpty()) HeaderControl(entries, index) = value;
    }
}

// Clearing comes before the test for a list, so without one all three lists end up empty. They are
// filled together, which lets SelectSample check the length of FileItems alone.
void FillSelectorLists(Form1HeaderEntries& entries, const DataFileSet& files) {
    entries.ZRTItems.clear();
    entries.LabItems.clear();
    entries.FileItems.clear();
    if (!files.sampleList) return;
    for (const SampleRecord& record : *files.sampleList) {
        entries.ZRTItems << record.field(zrtSampleNo);
        entries.LabItems << record.field(labSampleId);
        entries.FileItems << NamePart(record.fileName);
    }
}

int ShowForm1Header(Form1HeaderEntries& entries, const DataFileSet& files, SelectorLists lists) {
    if (lists == SelectorLists::Refill) FillSelectorLists(entries, files);
    SelectSample(entries, files, 0);
    // The request is read and then cleared, so it steers one showing; the next one without a new
    // request starts at labName.
    const int focus = entries.focusRequest.value_or(labName);
    entries.focusRequest.reset();
    return focus;
}

// currentSample is set even when sample is outside the list; CurrentSample then gives nullptr and
// saves do nothing. Control texts can be overwritten here, so the previous sample must be saved
// first.
void SelectSample(Form1HeaderEntries& entries, const DataFileSet& files, int sample) {
    entries.currentSample = sample;
    if (sample >= 0 && sample < entries.FileItems.size()) {
        // Set even when the item is empty, so a sample without a number does not show the previous
        // one's. The other header controls keep their text in that case.
        entries.ZRTComboBox = entries.ZRTItems.at(sample);
        entries.LabComboBox = entries.LabItems.at(sample);
        entries.FileComboBox = entries.FileItems.at(sample);
    }
    ShowSample(entries, files, sample);
}

// A field other than zrtSampleNo is taken as labSampleId. Only the list changes here; the record
// gets the text when the control is saved.
void RenameSample(Form1HeaderEntries& entries, HeaderIndex field) {
    QStringList& items = field == zrtSampleNo ? entries.ZRTItems : entries.LabItems;
    if (entries.currentSample >= 0 && entries.currentSample < items.size())
        items[entries.currentSample] = HeaderControl(entries, field);
}

void RestoreFileText(Form1HeaderEntries& entries) {
    const int sample = entries.currentSample;
    entries.FileComboBox =
        sample >= 0 && sample < entries.FileItems.size() ? entries.FileItems.at(sample) : QString();
}

bool AcceptableDateText(const QString& text) {
    return untouchedDate(text) || IsWholeDate(text, kHeaderDateBox);
}

bool ExitDateField(const Form1HeaderEntries& entries, DataFileSet& files, HeaderIndex field,
                   Ui& ui) {
    const QString& text = HeaderControl(entries, field);
    // Tested before the date check, because AcceptableDateText accepts the untouched mask too, and
    // the mask would then be saved over the record's date.
    if (untouchedDate(text)) return true;
    if (!AcceptableDateText(text)) {
        const QString label = field == dateReceived ? "Date Received" : "Date Analyzed";
        ui.showMessage(
            "Entry Error",
            "The entry is not a correct date.\n" + DateFormatMessage(label, text, kHeaderDateBox),
            MessageIcon::None);
        return false;
    }
    SaveControl(entries, files, field);
    return true;
}

// Compares the text exactly and changes controls, not the record; another text leaves all three
// alone. WATER puts "N/A" in moisture and both soil volumes, and a change to SOIL turns those into
// "0". With 12.5 then typed as moisture, SED keeps the 12.5 and sets both volumes back to "N/A".
void ApplyMatrixRules(Form1HeaderEntries& entries) {
    const QString& matrixText = entries.ComboBox2;
    if (matrixText == "WATER") {
        entries.Edit13 = entries.Edit15 = entries.Edit18 = kNotApplicable;
    } else if (matrixText == "SOIL") {
        setZeroIfNotApplicable(entries.Edit13);
        setZeroIfNotApplicable(entries.Edit15);
        setZeroIfNotApplicable(entries.Edit18);
    } else if (matrixText == "SED") {
        setZeroIfNotApplicable(entries.Edit13);
        entries.Edit15 = entries.Edit18 = kNotApplicable;
    }
}

// Takes the samples in list order and stops within each at its first blank field from first to
// last, both included. If sample 0 lacks field 3, sample 1 lacks field 5 and sample 2 is complete,
// the result is sample 2, with 5 as focusField and pending request. A list with no samples ends at
// the message and leaves the request as it was.
HeaderSearch FindCompleteHeader(Form1HeaderEntries& entries, const DataFileSet& files, int first,
                                int last, const QString& formName, Ui& ui) {
    HeaderSearch search;
    if (!files.sampleList) {
        ui.showMessage("File Not Specified",
                       "Please use Data Files|Load Files menu selections\nto specify files.",
                       MessageIcon::None);
        return search;
    }
    const auto& list = *files.sampleList;
    for (size_t sample = 0; sample < list.size(); ++sample) {
        std::optional<int> empty;
        for (int index = first; index <= last && !empty; ++index)
            if (list[sample].headerFields[static_cast<size_t>(index)].trimmed().isEmpty())
                empty = index;
        if (!empty) {
            search.sample = static_cast<int>(sample);
            return search;
        }
        search.focusField = entries.focusRequest = empty;
    }
    ui.showMessage("Incomplete Header Information",
                   "Header information is not complete for " + formName +
                       ".\nGo to Form1 and enter header information for at\nleast one "
                       "quantitation file. Then return and print\n " +
                       formName + ".",
                   MessageIcon::None);
    return search;
}

QString DefaultsFilePath(const QString& applicationFolder) {
    return QDir(SettingsFolder(applicationFolder)).filePath(kDefaultsFileName);
}

// An empty control still gives a line, which keeps the later values at the positions where
// ReadDefaults looks for them. The texts are written as shown, whether or not they were saved to a
// sample.
bool SaveDefaults(const Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui) {
    const QString path = DefaultsFilePath(applicationFolder);
    QByteArray text;
    for (const HeaderIndex field : kDefaultFields)
        text += HeaderControl(entries, field).toUtf8() + '\n';
    QString reason;
    if (!WriteWholeFile(path, text, reason)) {
        ui.showMessage(
            "FileError",
            "The defaults could not be saved to " + QDir::toNativeSeparators(path) + ":\n" + reason,
            MessageIcon::Error);
        return false;
    }
    return true;
}

// Values are matched by position alone. A file of four lines sets labName, contract, labCode and
// caseNo; an empty line within the file empties its control.
bool ReadDefaults(Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui) {
    QString error;
    auto lines = openText(DefaultsFilePath(applicationFolder), error);
    if (!lines) {
        ui.showOkCancelMessage("FileError",
                               "Can't perform one of the following file operations: Open, Seek, "
                               "Read, Close",
                               MessageIcon::None);
        return false;
    }
    for (const HeaderIndex field : kDefaultFields) {
        if (lines->atEnd()) break;
        HeaderControl(entries, field) = trimBlanks(lines->readLine());
    }
    return true;
}

// Nothing is assigned until the whole file has been accepted. Cancelling the pick returns false
// without a message.
bool LoadCommonInformation(Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui) {
    OpenFileRequest request;
    request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    request.initialFolder = SettingsFolder(applicationFolder);
    request.defaultExtension = "txt";
    const OpenFileResult pick = ui.pickOpenFiles(request);
    if (!pick.accepted || pick.files.isEmpty()) return false;
    const QString& path = pick.files.first();
    QString error;
    auto lines = openText(path, error);
    if (!lines) {
        ui.showMessage(
            "FileError",
            "The common information could not be read from " + NamePart(path) + ":\n" + error,
            MessageIcon::Error);
        return false;
    }
    const std::optional<QStringList> values = commonInformation(*lines);
    if (!values) {
        ui.showMessage("Not a Common Information File",
                       NamePart(path) +
                           " is not a common information file: Load reads seven lines of at "
                           "most 99 characters,\nlab name, lab code, contract, mod. ref no., GC "
                           "column, column ID and column length.\nNothing was changed.",
                       MessageIcon::Information);
        return false;
    }
    // A shorter file sets only the first fields: three lines fill labName, labCode and contract,
    // an order that differs from the defaults file. Values go in untrimmed.
    for (qsizetype i = 0; i < values->size(); ++i)
        HeaderControl(entries, kCommonFields[i]) = values->at(i);
    return true;
}

bool PrintHeaderForm(const Form1HeaderEntries& entries, const DataFileSet& files,
                     PrintTarget& target, Ui& ui, const TicPagePrinter& printTic) {
    if (!validSample(files, entries.currentSample)) {
        ui.showMessage("No Sample List",
                       "The batch holds no sample list yet.\nPress OK in Data Files|Load Files "
                       "to build it\nfrom the reports it names.",
                       MessageIcon::None);
        return false;
    }
    const SampleRecord& record = (*files.sampleList)[static_cast<size_t>(entries.currentSample)];
    if (entries.mode == Form1Mode::Tic) {
        // Told before a printer or a file is asked for.
        if (!printTic || !TicsEntered(record, ui)) return false;
        target.tableReady(
            Form1TicData(record, entries.currentSample, Form1TicRows(*record.ticList)));
        Page* page = target.preparePage(ui);
        return page && printTic(*page, record, entries.currentSample, ui);
    }
    // The rows are read before the printer is asked for.
    auto rows = Form1Rows(record, entries.currentSample, files.blankDetected, ui);
    if (!rows) return false;
    // A target that prints no pages is handed the rows themselves.
    target.tableReady(target.printsPages()
                          ? Form1Data(record, entries.currentSample, *rows)
                          : Form1Data(record, entries.currentSample, std::move(*rows)));
    Page* page = target.preparePage(ui);
    return page && PrintForm1Rows(*page, record, *rows, ui);
}

bool PrintForm1Command(const Form1HeaderEntries& entries, DataFileSet& files, PrintTarget& target,
                       Ui& ui, const TicPagePrinter& printTic) {
    SaveAll(entries, files);
    return PrintHeaderForm(entries, files, target, ui, printTic);
}

void ResetForm1Header(Form1HeaderEntries& entries) {
    // As at start-up: the start-up texts, so that a header printed with them
    // is asked about as after a fresh start.
    const Form1Mode mode = entries.mode;
    // The assignment also empties the selector lists, sets currentSample to 0 and drops a pending
    // focus request. mode alone survives, through the copy taken above.
    entries = Form1HeaderEntries();
    entries.mode = mode;
}

}  // namespace kvr
