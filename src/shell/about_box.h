#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kvr {

// The program's name, version and whom to ask. Shown without being modal.
class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;
};

}  // namespace kvr
