#pragma once

#include "acis/io/field_values.h"
#include "acis/io/save_format.h"

#include <memory>
#include <type_traits>

namespace zkx::ACIS {

/// Reads or writes the fields that it is handed, so that one `transfer` describes a record for both directions,
/// both forms and every version:
///
///     io(root, normal);
///     if (io.since(103))
///         io(uDirection, reverseV);
///
/// A field's type decides its encoding. A string is a counted string, a vector is a count and its items, an array is
/// its items alone, a `unique_ptr` is a type name and that type's fields, and anything else has its own `transfer`.
/// Bad data raises an ABException.
class FieldIo {
public:
    virtual ~FieldIo() = default;

    bool reading() const { return direction_ == Direction::Reading; }
    const SaveFormat& format() const { return format_; }
    bool since(std::int32_t version) const { return format_.version >= version; }
    bool before(std::int32_t version) const { return format_.version < version; }

    template <class... Fields> void operator()(Fields&... fields) { (field(fields), ...); }

    /// The fields, then a line break where text is being written.
    template <class... Fields> void line(Fields&... fields)
    {
        (field(fields), ...);
        newLine();
    }

    /// A bare word, encoded as type names are.
    virtual void word(std::string& text) = 0;

    /// The length of a list. A negative one reads as 0.
    std::size_t count(std::size_t size);

    /// The same, then a line break.
    std::size_t countLine(std::size_t size);

    /// `number` items, each handed to `transferItem`. Reading fills the empty `list` no faster than it consumes data.
    template <class Item, class TransferItem>
    void items(std::vector<Item>& list, std::size_t number, TransferItem transferItem)
    {
        expectValues(number);
        for (std::size_t i = 0; i < number; ++i)
            transferItem(reading() ? list.emplace_back() : list[i]);
    }

    /// Refuses a count that the rest of the data being read could not hold.
    virtual void expectValues(std::uint64_t number) const = 0;

protected:
    enum class Direction { Reading, Writing };

    FieldIo(Direction direction, const SaveFormat& format) : direction_(direction), format_(format) {}

    /// The subtypes that the current field lies in.
    int depth() const { return depth_; }

    /// Held while inside a subtype: only through them can data nest without end.
    class Nesting {
    public:
        explicit Nesting(FieldIo& io);
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --io_.depth_; }

    private:
        FieldIo& io_;
    };

private:
    virtual void newLine() = 0;
    virtual void field(std::int32_t& value) = 0;
    virtual void field(double& value) = 0;
    virtual void field(OdGePoint3d& position) = 0;
    virtual void field(OdGeVector3d& vector) = 0;
    virtual void field(std::string& text) = 0;
    virtual void field(AUXPointer& pointer) = 0;
    virtual void field(SUBTYPE_OBJECT*& subtype) = 0;
    virtual void field(RawFields& fields) = 0;
    virtual void field(RawText& raw) = 0;
    virtual void logical(bool& value, const LogicalWords& words) = 0;
    virtual void enumeration(std::int32_t& value, const Vocabulary& vocabulary) = 0;

    template <Literal True, Literal False> void field(Logical<True, False>& flag) { logical(flag.value, flag.kWords); }

    template <class Item, std::size_t Size> void field(std::array<Item, Size>& array)
    {
        for (Item& item : array)
            field(item);
    }

    template <class Item> void field(std::vector<Item>& list)
    {
        items(list, count(list.size()), [this](Item& item) { field(item); });
    }

    template <class Family> void field(std::unique_ptr<Family>& object) { transferNamed(*this, object); }

    template <class Value> void field(Value& value)
    {
        if constexpr (std::is_enum_v<Value>) {
            auto number = static_cast<std::int32_t>(value);
            enumeration(number, vocabularyOf(value));
            value = static_cast<Value>(number);
        } else {
            value.transfer(*this);
        }
    }

    Direction direction_;
    SaveFormat format_;
    int depth_ = 0;
};

} // namespace zkx::ACIS
