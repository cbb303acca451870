#pragma once

#include "kit/dwg/bits/bit_writer.h"
#include "kit/dwg/fields/field_io.h"
#include "kit/dwg/fields/handle_numbering.h"

#include <unordered_set>

namespace zkx::dwg {

/// What the records of one file share while they are written.
struct WriteContext {
    const OdDbDatabase& database;
    FileHeader header;
    LinetypeIndex linetypes;
    /// The objects that the file cannot hold. References to them become null.
    std::unordered_set<OdDbObjectId> omitted;
    HandleNumbering handles;

    bool isWritten(OdDbObjectId id) const { return id.isValid() && (omitted.empty() || !omitted.contains(id)); }
    /// In the file's numbering; null for an object that is not written.
    std::uint64_t handleOf(OdDbObjectId id) const { return isWritten(id) ? handles(id.handle().value()) : 0; }
};

/// Walks descriptions to write a section, or one record after another. A count or a length that its field cannot
/// hold raises OdResult::NotRepresentable.
class FieldWriter : public FieldIo<FieldWriter> {
public:
    static constexpr bool kReading = false;

    FieldWriter(const WriteContext& context, Links& links) : FieldIo(context.header.release, links), context_(context)
    {
    }

    const WriteContext& context() const { return context_; }
    BitWriter& data() { return data_; }

    /// Starts anew, and writes a record up to its own handle.
    void beginRecord(std::uint16_t type, std::uint64_t handle);
    /// The record's own handle, in the file's numbering.
    std::uint64_t handle() const { return handle_; }
    /// A handle of the drawing in the file's numbering.
    std::uint64_t inFile(std::uint64_t handle) const { return context_.handles(handle); }
    /// The field that says where the handle stream starts.
    void handleStreamOffset();
    /// Joins the two streams. The answer is valid until the next record.
    ByteSpan endRecord();

    template <IntegerCode Code, class T> void integer(const T& value) { put<Code>(static_cast<std::uint32_t>(value)); }
    void bitDouble(double value) { data_.bitDouble(value); }
    void rawDouble(double value) { data_.rawDouble(value); }
    void patched(double value, double base) { data_.patchedDouble(value, base); }
    /// With a closing zero, as most files have it.
    void string(std::string_view value);
    /// A name that R13 and R14 spell in upper case.
    void name(std::string_view value);

    void reference(ReferenceKind kind, std::uint64_t handle) { handles_.reference({kind, inFile(handle)}); }
    void reference(ReferenceKind kind, OdDbObjectId id) { reference(kind, context_.handleOf(id)); }
    /// A reference in the data stream.
    void inlineReference(ReferenceKind kind, std::uint64_t handle) { data_.reference({kind, inFile(handle)}); }
    void inlineReference(ReferenceKind kind, OdDbObjectId id) { inlineReference(kind, context_.handleOf(id)); }
    void inlineHandle(OdDbHandle handle) { data_.reference({ReferenceKind::Plain, inFile(handle.value())}); }

    /// Of a list of ids, only those count that `references` will write.
    template <IntegerCode Code, class List> std::size_t count(const List& items)
    {
        constexpr std::size_t kLimit = Code == IntegerCode::Byte       ? UINT8_MAX
                                       : Code == IntegerCode::BitShort ? INT16_MAX
                                                                       : INT32_MAX;
        std::size_t size = items.size();
        if constexpr (std::is_same_v<typename List::value_type, OdDbObjectId>)
            size =
                static_cast<std::size_t>(std::ranges::count_if(items, [&](auto id) { return context_.isWritten(id); }));
        if (size > kLimit)
            throwTooLarge("the length of a list", size, kLimit);
        put<Code>(static_cast<std::uint32_t>(size));
        return size;
    }

    /// Items that the list lacks are written as their defaults.
    template <class Item, class Step> void list(const std::vector<Item>& items, std::size_t count, Step step)
    {
        for (std::size_t i = 0; i < count; ++i) {
            if (i < items.size())
                step(items[i]);
            else
                step(unused<const Item>(Item()));
        }
    }

    void bytes(ByteSpan value, std::size_t /*count*/) { data_.bytes(value); }
    void references(ReferenceKind kind, const std::vector<OdDbObjectId>& ids, std::size_t count);

    static void assign(const auto& /*field*/, const auto& /*value*/) {}
    template <class T> static const T& edit(const Sparse<T>& field) { return field.get(); }

private:
    template <IntegerCode Code> void put(std::uint32_t value)
    {
        switch (Code) {
        case IntegerCode::Bit: return data_.bit(value != 0);
        case IntegerCode::TwoBits: return data_.bits(value & 3, 2);
        case IntegerCode::Byte: return data_.byte(static_cast<std::uint8_t>(value));
        case IntegerCode::RawShort: return data_.rawShort(static_cast<std::uint16_t>(value));
        case IntegerCode::RawLong: return data_.rawLong(value);
        case IntegerCode::BitShort: return data_.bitShort(static_cast<std::uint16_t>(value));
        case IntegerCode::BitLong: return data_.bitLong(value);
        }
    }

    const WriteContext& context_;
    BitWriter data_;
    BitWriter handles_;
    std::uint64_t handle_ = 0;
    std::size_t offsetField_ = 0;
};

} // namespace zkx::dwg
