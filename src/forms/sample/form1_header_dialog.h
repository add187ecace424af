#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "forms/sample/form1_header_entries.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kvr {

// The Form 1 header dialog: every sample's header fields, the laboratory
// defaults and the Form I print button. Shown without being modal while the
// main window is hidden. The values live in its entries; each edit is
// written there at once, and the dialog's behaviour is that of the
// functions of form1_header_entries.h.
class TForm1Header : public QDialog {
    Q_OBJECT

  public:
    using PrintTargetSource = std::function<PrintTarget&()>;

    TForm1Header(Form1HeaderEntries& entries, DataFileSet& files, const QString& applicationFolder,
                 Ui& ui, PrintTargetSource printTarget, QWidget* parent = nullptr);
    TForm1Header(Form1HeaderEntries& entries, DataFileSet& files, const QString& applicationFolder,
                 Ui& ui, PrintTarget& printTarget, QWidget* parent = nullptr);

    // Sets the mode with its caption and shows the dialog.
    void showInMode(Form1Mode mode);
    // Selects the sample, as its selector combos do.
    void showSample(int sample);
    // The data file set was cleared: empty selector lists and controls.
    void reset();
    // What "Print Form" prints in TIC mode.
    void setTicPagePrinter(TicPagePrinter printer) { printTic_ = std::move(printer); }

    // The control of header field i (a QLineEdit or a QComboBox).
    QWidget* control(int index) const { return controls_.at(static_cast<size_t>(index)); }

  signals:
    // "Exit" hid the dialog: the main window shows itself again.
    void exited();
    // "Enter TICs", TIC mode only.
    void enterTicsClicked();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window's close box leave as "Exit" does.
    void reject() override;

  private:
    void build();
    QWidget* makeControl(int index);
    QComboBox* makeSelector(const QString& name);
    // Entries to controls.
    void refresh();
    void setControlText(int index, const QString& text);
    QString controlText(int index) const;
    void fillSelector(QComboBox* combo, const QStringList& items);
    void controlEdited(int index);
    void selectorEdited(QComboBox* combo, HeaderIndex field, const QString& text);
    void fileEdited();
    void exitControl(int index);
    void exitDateField(int index);
    void saveAll();
    // False, with the date refused again, while a date box holds a refused text.
    bool datesAccepted();
    void print();
    void leave();

    Form1HeaderEntries& entries() const { return entries_; }

    Form1HeaderEntries& entries_;
    DataFileSet& files_;
    const QString applicationFolder_;
    Ui& ui_;
    PrintTargetSource printTarget_;
    TicPagePrinter printTic_;

    std::array<QWidget*, kHeaderFieldCount> controls_{};
    QComboBox* fileCombo_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* enterButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    bool updating_ = false;      // the dialog itself is setting control texts
    bool refusingDate_ = false;  // a date was refused; the focus goes back to it
};

}  // namespace kvr
