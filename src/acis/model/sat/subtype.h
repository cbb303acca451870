#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace zkx::sat {

class SatReader;

/// What a record holds in braces: the definition of a free-form curve or surface.
class acis_Subtype {
public:
    acis_Subtype() = default;
    acis_Subtype(const acis_Subtype&) = delete;
    acis_Subtype& operator=(const acis_Subtype&) = delete;
    virtual ~acis_Subtype() = default;

    virtual std::string_view typeName() const = 0;
    virtual bool isSurfaceSubtype() const { return false; }
    /// After a syntax error the subtype keeps a saved curve or surface that was read whole, and builds none.
    virtual void read(SatReader& in) = 0;
};

/// Owns the subtypes of a model, and numbers them in the order in which their groups open, as "ref" counts them.
class acis_RefMgr {
public:
    struct Slot {
        std::unique_ptr<acis_Subtype> subtype;
        /// The longest chain of subtypes that it rests on, nested or referred to, itself included.
        int depth = 0;
    };

    int reserveSlot()
    {
        slots_.emplace_back();
        return static_cast<int>(slots_.size()) - 1;
    }
    void setSlot(int number, Slot slot) { slots_.at(number) = std::move(slot); }
    /// Null for a number that is not taken. The slot of a group that is still open, or of unknown name, is empty.
    const Slot* lookup(int number) const
    {
        return number >= 0 && number < std::ssize(slots_) ? &slots_[number] : nullptr;
    }

private:
    std::vector<Slot> slots_;
};

} // namespace zkx::sat
