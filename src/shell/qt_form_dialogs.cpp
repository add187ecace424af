/*
 * Keeps the desktop's entry dialogs by id and makes each one at its first run, unless makeAll
 * comes earlier. The registry hands out a Shown wrapper, whose run makes the real dialog if
 * needed, runs it and reports an OK through the registry's callback.
 */
#include "shell/qt_form_dialogs.h"

#include <QtGlobal>

namespace kvr {

// A registered dialog, made at its first run, telling its OK to the registry's owner.
class QtFormDialogs::Shown : public EntryDialog {
  public:
    Shown(DialogId id, Maker make, const std::function<void(DialogId)>& accepted)
        : id_(id), make_(std::move(make)), accepted_(accepted) {}
    bool run() override {
        const bool ok = made().run();
        if (ok && accepted_) accepted_(id_);
        return ok;
    }
    EntryDialog& made() {
        if (!dialog_) dialog_ = make_();
        return *dialog_;
    }

  private:
    DialogId id_;
    Maker make_;
    EntryDialog* dialog_ = nullptr;
    // Refers to the registry's own member, so a callback set after add still reaches the dialogs
    // already registered.
    const std::function<void(DialogId)>& accepted_;
};

QtFormDialogs::QtFormDialogs() = default;
// Defined here because destroying the map needs the complete Shown type.
QtFormDialogs::~QtFormDialogs() = default;

void QtFormDialogs::add(DialogId id, Maker make) {
    // Adding an id again replaces its wrapper, and the next run makes a new dialog.
    dialogs_[id] = std::make_unique<Shown>(id, std::move(make), accepted_);
}

EntryDialog& QtFormDialogs::dialog(DialogId id) {
    const auto found = dialogs_.find(id);
    Q_ASSERT(found != dialogs_.end());
    // Where the assert is compiled out, an id that was never added gets missing_ instead of a
    // dereferenced end iterator.
    if (found == dialogs_.end()) return missing_;
    return *found->second;
}

void QtFormDialogs::makeAll() {
    for (auto& [id, shown] : dialogs_) shown->made();
}

}  // namespace kvr
