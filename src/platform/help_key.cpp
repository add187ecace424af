/*
 * Keeps a help context on a widget as a dynamic property and lets the help key find it again,
 * climbing from the focused widget through its parents to the first positive number.
 */
#include "platform/help_key.h"

#include <QApplication>
#include <QShortcut>

namespace kvr {

namespace {

constexpr char kHelpContextProperty[] = "helpContext";
}  // namespace

void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        // A widget without the property gives an invalid QVariant, which toInt() turns into 0, so
        // the search goes on to its parent.
        const int context = widget->property(kHelpContextProperty).toInt();
        if (context > 0) return context;
    }
    return 0;
}

void InstallHelpKey(QWidget* window, int context, Ui& ui) {
    SetHelpContext(window, context);
    // One key a window: with two, F1 would be ambiguous and open nothing.
    if (window->findChild<QShortcut*>("HelpKey", Qt::FindDirectChildrenOnly)) return;
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    key->setObjectName("HelpKey");
    key->setContext(Qt::WindowShortcut);
    // The lambda holds ui by reference, so the Ui must outlive the window.
    QObject::connect(key, &QShortcut::activated, window, [window, &ui] {
        const QWidget* focus = QApplication::focusWidget();
        // No focus, or focus in another window, falls back to the window's own context.
        ui.showHelp(HelpContextOf(focus && window->isAncestorOf(focus) ? focus : window));
    });
}

}  // namespace kvr
