#pragma once

#include <functional>
#include <utility>

namespace kvr {

// An entry dialog as a form command sees it. The desktop program shows the Qt
// dialog modally; the command line and the tests accept it unchanged.
class EntryDialog {
  public:
    virtual ~EntryDialog() = default;
    // True when the dialog ended with OK, all of its checks passed.
    virtual bool run() = 0;
};

// A dialog accepted unchanged: its show logic, then its OK checks, on the
// values as they stand, as if OK were pressed at once.
class UnchangedEntryDialog final : public EntryDialog {
  public:
    UnchangedEntryDialog(std::function<void()> onShow, std::function<bool()> okChecks)
        : onShow_(std::move(onShow)), okChecks_(std::move(okChecks)) {}

    bool run() override {
        if (onShow_) onShow_();
        return !okChecks_ || okChecks_();
    }

  private:
    std::function<void()> onShow_;
    std::function<bool()> okChecks_;
};

}  // namespace kvr
