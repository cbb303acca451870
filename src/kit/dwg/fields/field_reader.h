#pragma once

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/fields/field_io.h"

#include <unordered_map>

namespace zkx::dwg {

/// What the records of one file share while they are read.
struct ReadContext {
    OdDbDatabase& database;
    FileHeader header;
    LinetypeIndex linetypes;
    /// Of the applications and layers, by handle: extended data refers to them before they are read.
    std::unordered_map<std::uint64_t, OdString> names;
};

/// Walks a description to read one record or section. Malformed data throws, as BitReader does.
class FieldReader : public FieldIo<FieldReader> {
public:
    static constexpr bool kReading = true;

    FieldReader(const ReadContext& context, ByteSpan bytes, Links& links)
        : FieldIo(context.header.release, links), context_(context), data_(bytes)
    {
    }

    const ReadContext& context() const { return context_; }
    BitReader& data() { return data_; }
    BitReader& handleStream() { return handles_; }

    /// Reads a record up to its own handle.
    void beginRecord();
    std::uint64_t handle() const { return handle_; }
    /// A handle read is as the drawing has it.
    static std::uint64_t inFile(std::uint64_t handle) { return handle; }
    /// The field that says where the handle stream starts.
    void handleStreamOffset() { handles_ = data_.splitAt(data_.rawLong()); }

    template <IntegerCode Code, class T> void integer(T& value) { value = static_cast<T>(next<Code>()); }
    void bitDouble(double& value) { value = data_.bitDouble(); }
    void rawDouble(double& value) { value = data_.rawDouble(); }
    void patched(double& value, double base) { value = data_.patchedDouble(base); }
    void string(OdString& value) { value = data_.text(data_.bitShort()); }
    /// A name that R13 and R14 spell in upper case.
    void name(OdString& value) { string(value); }

    void reference(ReferenceKind, std::uint64_t& handle) { handle = handles_.reference(handle_).handle; }
    void reference(ReferenceKind, OdDbObjectId& id) { id = idOf(handles_.reference(handle_).handle); }
    /// A reference in the data stream.
    void inlineReference(ReferenceKind, OdDbObjectId& id) { id = idOf(data_.reference().handle); }
    void inlineReference(ReferenceKind, std::uint64_t& handle) { handle = data_.reference().handle; }
    void inlineHandle(OdDbHandle& handle) { handle = OdDbHandle(data_.reference().handle); }
    OdDbObjectId idOf(std::uint64_t handle) const { return context_.database.referTo(OdDbHandle(handle)); }

    template <IntegerCode Code> std::size_t count(const auto&) { return next<Code>(); }

    /// The list grows only as items are really read, so a false count costs no memory.
    template <class Item, class Step> void list(std::vector<Item>& items, std::size_t count, Step step)
    {
        items.clear();
        items.reserve(std::min(count, (data_.bitsLeft() + handles_.bitsLeft()) / 8));
        while (items.size() < count)
            step(items.emplace_back());
    }

    void bytes(OdBinaryData& value, std::size_t count) { value = data_.bytes(count); }
    /// Null references are dropped.
    void references(ReferenceKind kind, std::vector<OdDbObjectId>& ids, std::size_t count);

    template <class T> static void assign(T& field, auto&& value)
    {
        field = static_cast<T>(std::forward<decltype(value)>(value));
    }
    template <class T> static T& edit(Sparse<T>& field) { return field.edit(); }

private:
    template <IntegerCode Code> std::uint32_t next()
    {
        switch (Code) {
        case IntegerCode::Bit: return data_.bit();
        case IntegerCode::TwoBits: return static_cast<std::uint32_t>(data_.bits(2));
        case IntegerCode::Byte: return data_.byte();
        case IntegerCode::RawShort: return data_.rawShort();
        case IntegerCode::RawLong: return data_.rawLong();
        case IntegerCode::BitShort: return data_.bitShort();
        case IntegerCode::BitLong: break;
        }
        return data_.bitLong();
    }

    const ReadContext& context_;
    BitReader data_;
    BitReader handles_;
    std::uint64_t handle_ = 0;
};

} // namespace zkx::dwg
