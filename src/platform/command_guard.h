#pragma once

#include <utility>

#include "platform/conversion.h"
#include "platform/ui.h"

namespace kvr {

// A text that did not convert ends the running command with the platform's error box.
inline void ReportConversionError(Ui& ui, const ConversionError& error) {
    ui.showMessage("Error", error.message(), MessageIcon::Error);
}

// Runs one command; false when a conversion error ended it.
template <class Command>
bool RunGuarded(Ui& ui, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const ConversionError& error) {
        ReportConversionError(ui, error);
        return false;
    }
}

}  // namespace kvr
