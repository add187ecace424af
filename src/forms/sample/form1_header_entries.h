#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "data/data_file_set.h"
#include "data/sample_record.h"
#include "platform/ui.h"
#include "print/print_target.h"

namespace kvr {

// Form I prints the selected sample's Form I VOA; Tic its tentatively identified compounds.
enum class Form1Mode { Form1 = 0, Tic = 1 };

// The header dialog's help, for Form I and for Form I-TIC; F1 on its Help button.
inline constexpr int kForm1HelpContext = 110;
inline constexpr int kForm1TicHelpContext = 120;
inline constexpr int kForm1HeaderHelpButtonContext = 405;

// What an unfilled date box holds: the mask's literals, blanks elsewhere.
inline const QString kUntouchedDate = QStringLiteral("  /  /       :  ");

// The Form 1 header dialog's values. One text per control of the control table,
// named after the control; the comment gives the header field it edits. The
// texts are what the controls show: they reach the sample at currentSample when
// a control is saved (SaveControl, SaveAll).
struct Form1HeaderEntries {
    QString ZRTComboBox;                 // zrtSampleNo
    QString LabComboBox;                 // labSampleId
    QString Edit1 = "Lab";               // labName
    QString Edit2 = "Contract#";         // contract
    QString Edit4 = "XXX";               // labCode
    QString Edit5 = "case001";           // caseNo
    QString Edit6 = "Mod00";             // modRefNo
    QString Edit7 = "No123";             // sdgNo
    QString ComboBox2 = "WATER";         // matrix
    QString Edit10;                      // sampleWtVol
    QString ComboBox1 = "mL";            // wtVolUnits
    QString Edit9;                       // labFileId
    QString ComboBox3 = "LOW";           // level
    QString MaskEdit1 = kUntouchedDate;  // dateReceived
    QString MaskEdit2 = kUntouchedDate;  // dateAnalyzed
    QString Edit13;                      // percentMoisture
    QString Edit16 = "Vocol";            // gcColumn
    QString Edit17 = ".3";               // columnId
    QString Edit14 = "1";                // dilutionFactor
    QString Edit18;                      // soilExtractVolume
    QString Edit15;                      // soilAliquotVolume
    QString Edit19 = "5";                // purgeVolume
    QString ComboBox4 = "ug/L";          // concUnits
    QString Edit3;                       // instrumentId
    QString ComboBox5 = "N";             // heatedPurge
    QString Edit8 = "30";                // columnLength

    // The selector combos' lists, item i for sample i; FileComboBox edits no field.
    QStringList ZRTItems;
    QStringList LabItems;
    QStringList FileItems;
    QString FileComboBox;

    Form1Mode mode = Form1Mode::Form1;  // the dialog's Tag
    int currentSample = 0;
    // The header field whose control gets the focus at the next showing.
    std::optional<int> focusRequest;
};

// Control table entry i: the text of the control that edits header field i.
QString& HeaderControl(Form1HeaderEntries& entries, int index);
const QString& HeaderControl(const Form1HeaderEntries& entries, int index);
// The control's name ("Edit1" for labName).
QString HeaderControlName(int index);

QString Form1HeaderCaption(Form1Mode mode);
int Form1HeaderHelpContext(Form1Mode mode);

// The sample at currentSample, or nullptr when there is none.
SampleRecord* CurrentSample(const Form1HeaderEntries& entries, DataFileSet& files);

// Stores one control's text into the current sample's field; SaveAll does it for all 26.
void SaveControl(const Form1HeaderEntries& entries, DataFileSet& files, int index);
void SaveAll(const Form1HeaderEntries& entries, DataFileSet& files);

// Shows sample i: each non-empty field replaces its control's text; controls of
// empty fields keep theirs, so they carry over into this sample at its next save.
void ShowSample(Form1HeaderEntries& entries, const DataFileSet& files, int sample);

// The selector combos' lists, item i for sample i of the sample list.
void FillSelectorLists(Form1HeaderEntries& entries, const DataFileSet& files);

// Whether showing the dialog refills the selector lists, or finds them already
// filled from this sample list (a run of many forms builds them once).
enum class SelectorLists { Refill, Filled };

// When the dialog is shown: the selector lists refilled from the sample list,
// sample 0 shown. Returns the field whose control gets the focus: the pending
// request (which is then cleared), else labName.
int ShowForm1Header(Form1HeaderEntries& entries, const DataFileSet& files,
                    SelectorLists lists = SelectorLists::Refill);

// An item chosen in one of the selector combos (the previous sample was saved on entering it).
void SelectSample(Form1HeaderEntries& entries, const DataFileSet& files, int sample);

// The zrtSampleNo or labSampleId combo's text edited: its list item for the current sample follows.
void RenameSample(Form1HeaderEntries& entries, HeaderIndex field);

// The file combo cannot be edited: its text goes back to the current sample's report name.
void RestoreFileText(Form1HeaderEntries& entries);

// Leaving a date field. An untouched box is not stored; a date is; anything
// else gets "Entry Error" and false: the focus goes back to the field, which
// keeps its text but is not stored.
bool ExitDateField(const Form1HeaderEntries& entries, DataFileSet& files, HeaderIndex field,
                   Ui& ui);
// Whether the text of a date box is untouched or a whole date and time.
bool AcceptableDateText(const QString& text);

// The matrix text changed: the moisture and soil volume controls follow it.
void ApplyMatrixRules(Form1HeaderEntries& entries);

// The first sample whose fields first..last are all filled. Each incomplete
// sample looked at on the way makes its first empty field the focus request,
// which stays pending for the next showing of the dialog.
struct HeaderSearch {
    std::optional<int> sample;      // the chosen sample's position in the list
    std::optional<int> focusField;  // the focus request this search made, if any
};
HeaderSearch FindCompleteHeader(Form1HeaderEntries& entries, const DataFileSet& files, int first,
                                int last, const QString& formName, Ui& ui);

// "DefaultInfo.txt" in the settings folder of the remembered folders.
QString DefaultsFilePath(const QString& applicationFolder);

// Writes the thirteen laboratory defaults from the controls' texts. A file that
// cannot be written is named in one message; false then.
bool SaveDefaults(const Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui);
// Reads them back into the controls, trimmed; controls beyond the file's end keep their texts.
bool ReadDefaults(Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui);
// Picks a common information file and reads its seven lines into the controls.
bool LoadCommonInformation(Form1HeaderEntries& entries, const QString& applicationFolder, Ui& ui);

// Prints the TIC page for one sample; given by the TIC entry.
using TicPagePrinter =
    std::function<bool(Page& page, const SampleRecord& record, int position, Ui& ui)>;

// "Print Form": the printer test, then the form of the dialog's mode for the
// current sample. In TIC mode nothing is printed until a TIC printer is given.
bool PrintHeaderForm(const Form1HeaderEntries& entries, const DataFileSet& files,
                     PrintTarget& target, Ui& ui, const TicPagePrinter& printTic = {});

// Print Form: stores every control into the current sample, then prints it.
bool PrintForm1Command(const Form1HeaderEntries& entries, DataFileSet& files, PrintTarget& target,
                       Ui& ui, const TicPagePrinter& printTic = {});

// The data file set was cleared: empty selector lists and empty controls.
void ResetForm1Header(Form1HeaderEntries& entries);

}  // namespace kvr
