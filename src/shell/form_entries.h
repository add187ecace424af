#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace kvr {

// What the forms' entry dialogs hold, each kind added by the form that owns it
// and found by its type. An assignment copies every kind into the entries
// already held, so that a dialog's reference to them stays good.
class FormEntries {
  public:
    FormEntries() = default;
    FormEntries(const FormEntries& other) { *this = other; }
    FormEntries& operator=(const FormEntries& other);

    // Adds a kind as its type starts. `clear` empties what belongs to the
    // data file set (nullptr: the kind keeps its values).
    template <class Entries>
    void add(void (*clear)(Entries&) = nullptr) {
        held_[typeid(Entries)] = std::make_unique<HeldAs<Entries>>(clear);
    }

    // A kind that no form added is added as its type starts.
    template <class Entries>
    Entries& of() {
        std::unique_ptr<Held>& held = held_[typeid(Entries)];
        if (!held) held = std::make_unique<HeldAs<Entries>>(nullptr);
        return static_cast<HeldAs<Entries>&>(*held).entries;
    }
    template <class Entries>
    const Entries& of() const {
        const auto found = held_.find(typeid(Entries));
        if (found != held_.end())
            return static_cast<const HeldAs<Entries>&>(*found->second).entries;
        static const Entries start;
        return start;
    }

    // Every kind's clear, as a new data file set needs.
    void clear();

  private:
    struct Held {
        virtual ~Held() = default;
        virtual std::unique_ptr<Held> copy() const = 0;
        virtual void assign(const Held& other) = 0;
        virtual void clear() = 0;
    };
    template <class Entries>
    struct HeldAs : Held {
        explicit HeldAs(void (*clearEntries)(Entries&)) : clearEntries(clearEntries) {}
        std::unique_ptr<Held> copy() const override { return std::make_unique<HeldAs>(*this); }
        void assign(const Held& other) override { *this = static_cast<const HeldAs&>(other); }
        void clear() override {
            if (clearEntries) clearEntries(entries);
        }
        Entries entries{};
        void (*clearEntries)(Entries&);
    };

    std::map<std::type_index, std::unique_ptr<Held>> held_;
};

}  // namespace kvr
