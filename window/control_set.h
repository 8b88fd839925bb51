#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "window/control_rows.h"

namespace window {

// The controls of a window, made from its rows in their order: each of its row's kind, in its
// container, placed, captioned, in its font, shown or hidden, and described.
class ControlSet {
public:
    ControlSet(platform::Container& form, std::span<const ControlRow> rows);
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;
    ~ControlSet();

    // The control of the row with this name. A name that no row has is a fault of the table: the
    // window does not start with it.
    platform::Control& control(std::string_view name) { return *made(name).control; }
    const platform::Control& control(std::string_view name) const { return *made(name).control; }

    // The control of the row with this name as the class its row's kind makes; another class is
    // a fault of the table too.
    template <typename Wanted>
    Wanted& get(std::string_view name) {
        if (auto* wanted = dynamic_cast<Wanted*>(&control(name))) return *wanted;
        throw std::logic_error("the row of " + std::string(name) +
                               " makes another kind of control");
    }

    // The same, taken as the class it is declared as:
    // `platform::Label& Label1 = controls.named("Label1");`
    class Named {
    public:
        Named(ControlSet& set, std::string_view name) : set_(set), name_(name) {}
        template <typename Wanted>
        operator Wanted&() const {
            return set_.get<Wanted>(name_);
        }

    private:
        ControlSet& set_;
        std::string_view name_;
    };
    Named named(std::string_view name) { return {*this, name}; }

    // The same for a window that holds each control under its row's name, taking them one by
    // one in the order of the rows: a name taken out of that order (a misspelt one, or two names
    // swapped) is a fault of the window, and so is a row that no name takes once all are taken.
    Named take(std::string_view name);
    void checkEveryRowTaken() const;

private:
    struct Made {
        const ControlRow* row;
        std::unique_ptr<platform::Control> control;
    };
    const Made& made(std::string_view name) const;

    std::vector<Made> made_;
    std::size_t taken_ = 0;
};

}  // namespace window
