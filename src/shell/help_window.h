#pragma once

#include <QWidget>

#include "platform/ui.h"

class QTextBrowser;

namespace kvr {

// The help topics compiled into the program, one per help context
// (":/help/<context>.html"), shown in one window that is reused.
class THelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the window at the topic of the context; an unknown context shows
    // a short page that says so.
    void showContext(int context);
    // Loads the topic without showing the window.
    void openContext(int context);

    QString topicTitle() const;
    QTextBrowser* browser() const { return browser_; }

    static QString topicPath(int context);

  private:
    void updateCaption();

    QTextBrowser* browser_;
};

// Gives a widget a help context of its own. F1 opens the context of the
// focused widget, or of its nearest parent that has one.
void SetHelpContext(QWidget* widget, int context);
int HelpContextOf(const QWidget* widget);

// Gives the window its help context and makes F1 in it open help through the Ui.
void InstallHelpKey(QWidget* window, int context, Ui& ui);

}  // namespace kvr
