/*
 * Takes model objects to bytes and back through an ExchangeArchive, where the same Serialize
 * method writes to an empty archive and reads from one made over bytes.
 */
#pragma once

#include "model/geometry.h"
#include "platform/exchange_archive.h"

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

namespace zkx {

using Bytes = std::vector<std::uint8_t>;

// Works on a copy, since Serialize can also change the object it is called on.
template <class Object> Bytes stored(Object object)
{
    ExchangeArchive archive;
    object.Serialize(archive);
    return {archive.storedBytes().begin(), archive.storedBytes().end()};
}

/// `object` as a reader of a list gets it.
template <class Object> Object reloaded(const Object& object)
{
    const Bytes bytes = stored(object);
    ExchangeArchive archive(bytes);
    // A nonzero type code is stored in 4 bytes ahead of the object, and Serialize doesn't read it
    // back.
    if (static_cast<int>(object.typeCode) != 0)
        archive.skip(4);
    Object result;
    result.Serialize(archive);
    // Bytes left over mean that writing and reading disagree about the fields.
    EXPECT_EQ(archive.remaining(), 0U);
    return result;
}

template <class Value> Value valueAt(const Bytes& bytes, std::size_t offset)
{
    ExchangeArchive archive(bytes);
    archive.skip(offset);
    return archive.read<Value>();
}

// GoogleTest finds this by the namespace of Point3d, so it has to stay in zkx.
inline void PrintTo(const Point3d& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline testing::Matcher<Point3d> isNear(double x, double y, double z = 0, double tolerance = 1e-9)
{
    using testing::DoubleNear;
    return testing::FieldsAre(DoubleNear(x, tolerance), DoubleNear(y, tolerance), DoubleNear(z, tolerance));
}

} // namespace zkx
