/*
 * Opens the help window's topics by context number, follows links between them, and checks that
 * the topic files stored in the program match the contexts listed here. A last test covers the
 * help key, which passes a context number to the UI: a widget's own if it has one, else its
 * window's.
 */
#include "shell/help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/scripted_ui.h"

using namespace kvr;

namespace {

// Has to match the stored topic files exactly: a topic added or removed there needs its number
// added or removed here.
const int kContexts[] = {10, 105, 110, 120, 121, 122, 124, 126, 127, 130, 140, 405, 420, 440, 460};

// Walks the text fragment by fragment and keeps those with a target, so a link whose text changes
// format midway is listed more than once.
QStringList linksOf(const QTextDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QString href = it.fragment().charFormat().anchorHref(); !href.isEmpty())
                links << href;
    return links;
}

}  // namespace

TEST(HelpWindow, EveryContextHasATopicWhoseLinksLeadToTopics) {
    THelpWindow help;
    QStringList files;
    for (const int context : kContexts) {
        SCOPED_TRACE(context);
        files << QString("%1.html").arg(context);
        help.openContext(context);
        EXPECT_FALSE(help.topicTitle().isEmpty());
        EXPECT_NE(help.topicTitle(), "No help topic");
        EXPECT_EQ(help.windowTitle(), "KVR Forms Help - " + help.topicTitle());
        const QStringList links = linksOf(*help.browser()->document());
        EXPECT_FALSE(links.isEmpty());
        for (const QString& link : links)
            EXPECT_TRUE(QFile::exists(":/help/" + link)) << link.toStdString();
    }
    QStringList stored = QDir(":/help").entryList(QDir::Files);
    // Both lists get the same text sort, so the order of the contexts above does not matter.
    files.sort();
    stored.sort();
    EXPECT_EQ(stored, files);
}

TEST(HelpWindow, FollowsLinksAndShowsUnknownContexts) {
    THelpWindow help;
    help.openContext(10);
    const QString contents = help.topicTitle();
    // Setting the source goes through the browser's history as a clicked link does, which is what
    // gives backward() a page to return to.
    help.browser()->setSource(QUrl("105.html"));
    EXPECT_EQ(help.topicTitle(), "Load Files");
    help.browser()->backward();
    EXPECT_EQ(help.topicTitle(), contents);

    help.openContext(999);
    EXPECT_EQ(help.topicTitle(), "No help topic");
    help.browser()->setSource(QUrl("10.html"));  // its link to the contents
    EXPECT_EQ(help.topicTitle(), contents);
}

TEST(HelpKey, OpensTheContextOfTheFocusedWidgetOrItsWindow) {
    ScriptedUi ui;
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* helpButton = new QPushButton("Help", &window);
    InstallHelpKey(&window, 110, ui);
    SetHelpContext(helpButton, 405);
    // The edit was given no context of its own and falls back to the window's 110; the button's
    // 405 comes first for the button.
    EXPECT_EQ(HelpContextOf(edit), 110);
    EXPECT_EQ(HelpContextOf(helpButton), 405);

    auto* key = window.findChild<QShortcut*>("HelpKey");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key(), QKeySequence(Qt::Key_F1));
    // The signal stands in for pressing F1. The window is not shown, so nothing in it has the
    // focus and its own context is asked for.
    emit key->activated();
    EXPECT_EQ(ui.helpContexts, std::vector<int>{110});
}
