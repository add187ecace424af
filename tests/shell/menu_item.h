#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The menu item of a window whose caption, without its mnemonic, is caption.
inline QAction* menuItem(QMainWindow& window, const QString& caption) {
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction* item : top->menu()->actions())
            if (QString(item->text()).remove('&') == caption) return item;
    }
    return nullptr;
}
