#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvr {

class DialogButtonRow;

// The internal standard summary dialog of Form VIII. Its values live in the
// entries; each edit is written there at once, and its behaviour is that of
// art_summ_entries.h.
class TARTSummForm : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    // What the dialog reads from elsewhere when it is shown and when it looks
    // a level up.
    struct Sources {
        std::function<ContinuingCalTexts()> continuing;
        const InitCalEntries& initCal;
        std::function<StandardLevels()> levels;
    };

    TARTSummForm(ArtSummEntries& entries, Sources sources, Ui& ui, QWidget* parent = nullptr);

    bool run() override;

    QLineEdit* edit(const QString& name) const;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    // Entries to controls, the section's state and the pending focus.
    void refresh();
    void placeButtons();
    // Runs the exit handler of the control just left; false when it refused.
    bool runPendingExit();
    bool exitControl(QWidget* control);
    void okClicked();
    void browseClicked();

    ArtSummEntries& entries_;
    Sources sources_;
    Ui& ui_;
    QLineEdit* sampleEdit_;
    QLineEdit* labFileEdit_;
    QLineEdit* dateEdits_[3];
    QLineEdit* rtEdits_[3];
    QLabel* rtLabels_[4];
    QComboBox* concCombo_;
    DialogButtonRow* buttons_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QWidget* pendingExit_ = nullptr;
    // The sample number the mode 1 check last passed, since the showing.
    std::optional<QString> sampleChecked_;
    bool updating_ = false;
};

}  // namespace kvr
