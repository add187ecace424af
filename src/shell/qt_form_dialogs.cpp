#include "shell/qt_form_dialogs.h"

#include <QtGlobal>

namespace kvr {

EntryDialog& QtFormDialogs::dialog(DialogId id) {
    const auto found = dialogs_.find(id);
    Q_ASSERT(found != dialogs_.end());
    return found != dialogs_.end() ? *found->second : missing_;
}

}  // namespace kvr
