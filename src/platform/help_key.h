#pragma once

#include <QWidget>

#include "platform/ui.h"

namespace kvr {

// Gives a widget a help context of its own. F1 opens the context of the
// focused widget, or of its nearest parent that has one.
void SetHelpContext(QWidget* widget, int context);
int HelpContextOf(const QWidget* widget);

// Gives the window its help context and makes F1 in it open help through the Ui.
// A window has one such key: a second call gives it the new context only.
void InstallHelpKey(QWidget* window, int context, Ui& ui);

}  // namespace kvr
