/*
 * Keeps one wrapper for each registered form, keyed by the address of its row, and makes the real
 * dialog when it is first run or when makeAll asks for it.
 */
#include "shell/qt_form_dialogs.h"

#include <QtGlobal>

namespace kvr {

// A registered dialog, made at its first run, telling its OK to the registry's owner.
class QtFormDialogs::Shown : public EntryDialog {
  public:
    Shown(const FormRow& form, Maker make, const std::function<void(const FormRow&)>& accepted)
        : form_(form), make_(std::move(make)), accepted_(accepted) {}
    bool run() override {
        const bool ok = made().run();
        if (ok && accepted_) accepted_(form_);
        return ok;
    }
    EntryDialog& made() {
        if (!dialog_) dialog_ = make_();
        return *dialog_;
    }

  private:
    // Held by reference, so the row must outlive the registry.
    const FormRow& form_;
    Maker make_;
    EntryDialog* dialog_ = nullptr;
    // Refers to the registry's own member, so a callback set after add() still reaches dialogs
    // registered before it.
    const std::function<void(const FormRow&)>& accepted_;
};

QtFormDialogs::QtFormDialogs() = default;
QtFormDialogs::~QtFormDialogs() = default;

void QtFormDialogs::add(const FormRow& form, Maker make) {
    dialogs_[&form] = std::make_unique<Shown>(form, std::move(make), accepted_);
}

EntryDialog& QtFormDialogs::dialog(const FormRow& form) {
    const auto found = dialogs_.find(&form);
    Q_ASSERT(found != dialogs_.end());
    if (found == dialogs_.end()) return missing_;
    return *found->second;
}

void QtFormDialogs::makeAll() {
    for (auto& [id, shown] : dialogs_) shown->made();
}

}  // namespace kvr
