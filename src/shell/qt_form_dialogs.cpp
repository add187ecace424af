#include "shell/qt_form_dialogs.h"

#include <QtGlobal>

namespace kvr {

// A registered dialog, telling its OK to the registry's owner.
class QtFormDialogs::Shown : public EntryDialog {
  public:
    Shown(DialogId id, EntryDialog* dialog, const std::function<void(DialogId)>& accepted)
        : id_(id), dialog_(dialog), accepted_(accepted) {}
    bool run() override {
        const bool ok = dialog_->run();
        if (ok && accepted_) accepted_(id_);
        return ok;
    }

  private:
    DialogId id_;
    EntryDialog* dialog_;
    const std::function<void(DialogId)>& accepted_;
};

QtFormDialogs::QtFormDialogs() = default;
QtFormDialogs::~QtFormDialogs() = default;

void QtFormDialogs::add(DialogId id, EntryDialog* dialog) {
    dialogs_[id] = std::make_unique<Shown>(id, dialog, accepted_);
}

EntryDialog& QtFormDialogs::dialog(DialogId id) {
    const auto found = dialogs_.find(id);
    Q_ASSERT(found != dialogs_.end());
    if (found == dialogs_.end()) return missing_;
    return *found->second;
}

}  // namespace kvr
