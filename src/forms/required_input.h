#pragma once

#include <QString>

namespace kvr {

// The entry dialogs' message for an empty required field, naming the field.
inline QString RequiredInputText(const QString& field) {
    return "Please enter an appropriate value.\n" + field + " is empty.";
}

}  // namespace kvr
