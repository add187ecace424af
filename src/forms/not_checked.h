#pragma once

#include <QString>
#include <vector>

#include "platform/ui.h"
#include "print/form_data.h"

namespace kvr {

// One message naming every value a form prints empty or cannot check, with
// the file that lacks it; nothing when there is none.
void TellNotChecked(const QString& form, const std::vector<NotChecked>& gaps, Ui& ui);

}  // namespace kvr
