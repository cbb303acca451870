/*
 * Writes each drawing call as one record: size, type, then the fields in the order of the
 * arguments. The size goes in front, so it is added up from the fields before they are written.
 * `sizeOfField` and `writeField` must therefore agree on each kind of field, or a reader that goes
 * by the size loses its place.
 */
#include "import/capture/record_output.h"

#include "platform/exchange_archive.h"

namespace zkx {
namespace {

using enum GeometryRecordType;

/// A field is a plain value, or a list with its count in front.
template <class Value> std::size_t sizeOfField(const Value&)
{
    return sizeof(Value);
}

// Chosen for a span of const values alone. A vector would match the plain version and be measured
// as an object, not by its elements.
template <class Value> std::size_t sizeOfField(std::span<const Value> values)
{
    return sizeof(std::uint32_t) + values.size_bytes();
}

template <class Value> void writeField(ExchangeArchive& archive, const Value& value)
{
    archive.write(value);
}

template <class Value> void writeField(ExchangeArchive& archive, std::span<const Value> values)
{
    archive.transferCount(values.size());
    for (const Value& value : values)
        archive.write(value);
}

template <class... Fields> void writeRecord(ExchangeArchive& archive, GeometryRecordType type, const Fields&... fields)
{
    // The size counts itself and the type. A circle has 8 + 24 + 8 + 24 = 64 bytes; the closing 0
    // lets a record without fields, such as a pop, come to 8.
    archive.transferCount((sizeof(std::uint32_t) + sizeof type) + (sizeOfField(fields) + ... + 0));
    archive.write(type);
    (writeField(archive, fields), ...);
}

} // namespace

void RecordOutput::pushModelTransform(const OdGeMatrix3d& matrix)
{
    writeRecord(archive_, PushTransform, matrix);
}

void RecordOutput::pushModelTransformByNormal(const OdGeVector3d& normal)
{
    // 128 - 24 = 104 zero bytes, so that both kinds of push have the same size, 136.
    constexpr std::array<std::uint8_t, sizeof(OdGeMatrix3d) - sizeof normal> kPadding{};
    writeRecord(archive_, PushTransformByNormal, normal, kPadding);
}

void RecordOutput::popModelTransform()
{
    writeRecord(archive_, PopTransform);
}

void RecordOutput::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
    writeRecord(archive_, CircleRecord, center, radius, normal);
}

void RecordOutput::circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
{
    writeRecord(archive_, CircleThrough3PointsRecord, first, second, third);
}

void RecordOutput::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                               const OdGeVector3d& startVector, double sweep, OdGiArcType type)
{
    writeRecord(archive_, ArcRecord, center, radius, normal, startVector, sweep, type);
}

void RecordOutput::circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle,
                                             const OdGePoint3d& end, OdGiArcType type)
{
    writeRecord(archive_, ArcThrough3PointsRecord, start, middle, end, type);
}

void RecordOutput::polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*)
{
    writeRecord(archive_, PolylineRecord, points);
}

void RecordOutput::shell(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList,
                         const OdGiEdgeData&, const OdGiFaceData&)
{
    // Each list has its own count: 3 vertices and 4 face list entries take 8 + (4 + 72) + (4 + 16)
    // = 104 bytes.
    writeRecord(archive_, ShellRecord, vertices, faceList);
}

} // namespace zkx
