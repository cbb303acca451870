#pragma once

#include "kit/db/database.h"
#include "kit/dwg/containers/file_header.h"
#include "kit/dwg/fields/links.h"

#include <type_traits>

/// Each record is described once, by a function template `transfer(io, fields)` that names its fields in the order
/// of the file. `io` is a FieldReader, which fills the fields, or a FieldWriter, to which they are const.
///
/// A value that the file has and the database lacks is a local variable: it is set up as the writer needs it, and the
/// reader overwrites it. `io.assign` then stores what follows from it, and does nothing when writing.
namespace zkx::dwg {

/// How a description takes its subject.
template <class Io, class T> using Ref = std::conditional_t<Io::kReading, T&, const T&>;

/// A field that means nothing here: `value` is written, and what is read is dropped.
template <class T> T& unused(T&& value)
{
    return value;
}

enum class IntegerCode { Bit, TwoBits, Byte, RawShort, RawLong, BitShort, BitLong };

/// The linetypes that records name by something other than a handle.
struct LinetypeIndex {
    OdDbObjectId byLayer, byBlock, continuous;
    /// The table's own list, which lacks the first two and may hold nulls.
    std::vector<OdDbObjectId> listed;

    void findStandardOnes(const OdDbDatabase& database)
    {
        byLayer = database.getLinetypeByLayerId();
        byBlock = database.getLinetypeByBlockId();
        continuous = database.getLinetypeContinuousId();
    }
};

/// What FieldReader and FieldWriter share: the codes that are made of simpler ones.
template <class Io> class FieldIo {
public:
    bool since(Release release) const { return release_ >= release; }
    bool before(Release release) const { return release_ < release; }
    Links& links() { return links_; }

    void bit(auto&... values) { integers<IntegerCode::Bit>(values...); }
    void twoBits(auto&... values) { integers<IntegerCode::TwoBits>(values...); }
    void byte(auto&... values) { integers<IntegerCode::Byte>(values...); }
    void rawShort(auto&... values) { integers<IntegerCode::RawShort>(values...); }
    void rawLong(auto&... values) { integers<IntegerCode::RawLong>(values...); }
    void bitShort(auto&... values) { integers<IntegerCode::BitShort>(values...); }
    void bitLong(auto&... values) { integers<IntegerCode::BitLong>(values...); }

    /// One bit of the file that is the bit `mask` of `word`.
    void flag(auto& word, unsigned mask)
    {
        bool isSet = word & mask;
        bit(isSet);
        self().assign(word, isSet ? word | mask : word & ~mask);
    }

    /// Reals, points and vectors: bit-coded, and raw.
    void real(auto&... values)
    {
        (eachCoordinate(values, [this](auto& value) { self().bitDouble(value); }), ...);
    }
    void rawReal(auto&... values)
    {
        (eachCoordinate(values, [this](auto& value) { self().rawDouble(value); }), ...);
    }
    /// The x and y of points whose z is stored apart.
    void rawXy(auto&... points) { (rawReal(points.x, points.y), ...); }

    void thickness(auto& value)
    {
        bool isZero = since(Release::R2000) && value == 0;
        if (since(Release::R2000))
            bit(isZero);
        if (!isZero)
            real(value);
    }

    void extrusion(auto& normal)
    {
        bool isZAxis = since(Release::R2000) && normal == kZAxis;
        if (since(Release::R2000))
            bit(isZAxis);
        if (!isZAxis)
            real(normal);
    }

    void text(auto&... values) { (self().string(values), ...); }

    /// References in the handle stream: ids, or the plain handles of `Links`.
    void softOwner(auto&... targets) { (self().reference(ReferenceKind::SoftOwner, targets), ...); }
    void hardOwner(auto&... targets) { (self().reference(ReferenceKind::HardOwner, targets), ...); }
    void softPointer(auto&... targets) { (self().reference(ReferenceKind::SoftPointer, targets), ...); }
    void hardPointer(auto&... targets) { (self().reference(ReferenceKind::HardPointer, targets), ...); }

    /// The length of a list, which a later call of `list`, `bytes` or `references` takes.
    std::size_t byteCount(const auto& items) { return self().template count<IntegerCode::Byte>(items); }
    std::size_t shortCount(const auto& items) { return self().template count<IntegerCode::BitShort>(items); }
    std::size_t longCount(const auto& items) { return self().template count<IntegerCode::BitLong>(items); }

    void reals(auto& items, std::size_t count)
    {
        self().list(items, count, [this](auto& item) { this->real(item); });
    }
    void rawReals(auto& items, std::size_t count)
    {
        self().list(items, count, [this](auto& item) { this->rawReal(item); });
    }
    void handles(ReferenceKind kind, std::vector<std::uint64_t>& targets, std::size_t count)
    {
        self().list(targets, count, [&](auto& target) { self().reference(kind, target); });
    }

protected:
    FieldIo(Release release, Links& links) : release_(release), links_(links) {}

private:
    Io& self() { return static_cast<Io&>(*this); }

    template <IntegerCode Code> void integers(auto&... values) { (self().template integer<Code>(values), ...); }

    static void eachCoordinate(auto& value, auto step)
    {
        if constexpr (requires { value.x; }) {
            step(value.x);
            step(value.y);
            if constexpr (requires { value.z; })
                step(value.z);
        } else {
            step(value);
        }
    }

    Release release_;
    Links& links_;
};

} // namespace zkx::dwg
