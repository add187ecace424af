#pragma once

#include <QWidget>

#include "platform/help_key.h"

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
    // Where the window of the size stands beside the helped window's frame:
    // to its right, else to its left, within the screen.
    static QPoint placeBeside(const QRect& helped, const QSize& size, const QRect& screen);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateCaption();

    QTextBrowser* browser_;
};

}  // namespace kvr
