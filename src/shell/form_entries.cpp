#include "shell/form_entries.h"

namespace kvr {

FormEntries& FormEntries::operator=(const FormEntries& other) {
    if (this == &other) return *this;
    for (const auto& [type, held] : other.held_) {
        std::unique_ptr<Held>& mine = held_[type];
        if (mine)
            mine->assign(*held);
        else
            mine = held->copy();
    }
    return *this;
}

void FormEntries::clear() {
    for (auto& [type, held] : held_) held->clear();
}

}  // namespace kvr
