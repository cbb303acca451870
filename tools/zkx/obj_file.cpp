/*
 * Turns a block of geometry records into Wavefront OBJ text. The loop at the end splits the block
 * by the sizes in it and passes each record to an ObjWriter, whose state links the records: a
 * stack of transforms that applies to the shells that follow, and the number of the next point.
 * The records must therefore be handled in their stored order.
 */
#include "tools/zkx/obj_file.h"

#include "kit/base/stream.h"
#include "kit/ge/matrix.h"
#include "platform/exchange_archive.h"
#include "zkxfiles/zkxfiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace zkx::cli {
namespace {

// The block itself and each record in it start with a header of this size.
constexpr std::size_t kHeaderSize = 2 * sizeof(std::uint32_t);

class ObjWriter {
public:
    void addRecord(std::uint32_t type, ExchangeArchive& payload)
    {
        switch (type) {
        case ZKX_RECORD_SHELL: addShell(payload); break;
        case ZKX_RECORD_PUSH_TRANSFORM: push(payload.read<OdGeMatrix3d>()); break;
        case ZKX_RECORD_PUSH_NORMAL: push(OdGeMatrix3d::planeToWorld(payload.read<OdGeVector3d>())); break;
        case ZKX_RECORD_POP_TRANSFORM: pop(); break;
        default: break;
        }
    }

    std::string takeText() { return std::move(text_); }

private:
    // The new transform goes on the right, so it acts on a point first and the ones around it act
    // afterwards.
    void push(const OdGeMatrix3d& inner) { transforms_.push_back(transforms_.back() * inner); }

    void pop()
    {
        // The identity at the bottom stays, because the other methods read back() without a check;
        // a surplus pop does nothing.
        if (transforms_.size() > 1)
            transforms_.pop_back();
    }

    void addShell(ExchangeArchive& payload)
    {
        fmt::format_to(std::back_inserter(text_), "g shell{}\n", ++shellCount_);
        const auto pointCount = payload.read<std::uint32_t>();
        for (std::uint32_t i = 0; i < pointCount; ++i) {
            const OdGePoint3d point = transforms_.back() * payload.read<OdGePoint3d>();
            fmt::format_to(std::back_inserter(text_), "v {} {} {}\n", point.x, point.y, point.z);
        }
        // The list's length counts integers, corner counts included, and not faces: one triangle
        // has length 4, or 16 bytes.
        const std::size_t faceListSize = payload.read<std::uint32_t>() * sizeof(std::int32_t);
        for (const std::size_t end = payload.position() + faceListSize; payload.position() < end;)
            addFace(payload);
        // Corners count from 0 within their shell, but OBJ counts points from 1 through the whole
        // file. After a first shell of 3 points, corner 0 of the next is 4.
        firstPoint_ += pointCount;
    }

    /// Under a mirroring transform the corners go backwards, so that the face keeps its outer side.
    void addFace(ExchangeArchive& faceList)
    {
        corners_.clear();
        // Widened before abs, since the lowest 32-bit value has no positive counterpart in 32
        // bits.
        for (auto left = std::abs(std::int64_t{faceList.read<std::int32_t>()}); left > 0; --left)
            corners_.push_back(firstPoint_ + faceList.read<std::uint32_t>());
        // The corners have been read by now, so a face that is dropped leaves the reading in step
        // for the next.
        if (corners_.size() < 3)
            return;
        if (transforms_.back().det() < 0)
            std::reverse(corners_.begin(), corners_.end());
        text_ += 'f';
        for (const std::size_t corner : corners_)
            fmt::format_to(std::back_inserter(text_), " {}", corner);
        text_ += '\n';
    }

    std::string text_;
    std::vector<OdGeMatrix3d> transforms_{OdGeMatrix3d()};
    std::vector<std::size_t> corners_;
    std::size_t shellCount_ = 0;
    std::size_t firstPoint_ = 1;
};

} // namespace

std::string objOfGeometry(std::string_view block)
{
    ObjWriter writer;
    ExchangeArchive records(asBytes(block));
    records.skip(kHeaderSize);
    while (records.remaining() != 0) {
        // The stored size includes the header: a record of 100 bytes has 92 of payload. A size
        // below 8 wraps to a huge number, which the skip below refuses.
        const std::size_t payloadSize = records.read<std::uint32_t>() - kHeaderSize;
        const auto type = records.read<std::uint32_t>();
        // With an archive of its own, a shell can't read on into the next record, and a type that
        // addRecord ignores is still passed over in full.
        ExchangeArchive payload(asBytes(block.substr(records.position(), payloadSize)));
        records.skip(payloadSize);
        writer.addRecord(type, payload);
    }
    return writer.takeText();
}

} // namespace zkx::cli
