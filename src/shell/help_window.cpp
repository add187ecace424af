#include "shell/help_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/dialog_keys.h"

// The topics are linked into a static library; nothing else would pull them in.
static void initHelpTopics() {
    Q_INIT_RESOURCE(help);
}

namespace kvr {

namespace {

constexpr int kContentsContext = 10;  // the main window's topic lists all others

// A topic that is not there, asked for by context or by a link, gets a short
// page of its own address, so that going back and forth works as for any topic.
class TopicBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || resource.isValid()) return resource;
        return QString(
                   "<html><head><title>No help topic</title></head><body>"
                   "<h1>No help topic</h1>"
                   "<p>There is no help topic for this window (help context %1).</p>"
                   "<p><a href=\"%2.html\">KVR Forms</a></p></body></html>")
            .arg(QFileInfo(name.path()).baseName())
            .arg(kContentsContext);
    }
};

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    initHelpTopics();
    setObjectName("HelpWindow");
    browser_ = new TopicBrowser(this);
    browser_->setSearchPaths({":/help"});
    browser_->setOpenExternalLinks(true);

    auto* back = new QPushButton("Back", this);
    auto* contents = new QPushButton("Contents", this);
    GiveButtonsMnemonics(this);
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(contents, &QPushButton::clicked, this, [this] { openContext(kContentsContext); });
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::updateCaption);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(600, 520);
    updateCaption();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes it, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPoint THelpWindow::placeBeside(const QRect& helped, const QSize& size, const QRect& screen) {
    constexpr int gap = 8;
    int x = helped.right() + 1 + gap;
    if (x + size.width() > screen.right() + 1) x = helped.left() - gap - size.width();
    if (x < screen.left()) x = screen.right() + 1 - size.width();
    x = std::max(x, screen.left());
    const int y = std::clamp(helped.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

QString THelpWindow::topicPath(int context) {
    return QString(":/help/%1.html").arg(context);
}

void THelpWindow::openContext(int context) {
    browser_->setSource(QUrl("qrc" + topicPath(context)));
    updateCaption();
}

void THelpWindow::showContext(int context) {
    openContext(context);
    // Beside the window it helps, the first time it opens for it.
    QWidget* helped = QApplication::activeWindow();
    if (!helped || helped == this) helped = parentWidget() ? parentWidget()->window() : nullptr;
    if (!isVisible() && helped && helped->isVisible()) {
        const QScreen* screen = helped->screen();
        if (screen)
            move(placeBeside(helped->frameGeometry(), frameGeometry().size(),
                             screen->availableGeometry()));
    }
    show();
    raise();
    activateWindow();
}

QString THelpWindow::topicTitle() const {
    return browser_->documentTitle();
}

void THelpWindow::updateCaption() {
    const QString title = topicTitle();
    setWindowTitle(title.isEmpty() ? QString("KVR Forms Help") : "KVR Forms Help - " + title);
}

}  // namespace kvr
