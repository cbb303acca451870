#pragma once

#include "acis/model/sat/sat_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace zkx::sat {

inline std::string satText(const std::string& records, int version = 400)
{
    return std::to_string(version) + " 0 1 0\n" + (version >= 200 ? "4 test 3 4.0 0 \n1 1e-06 1e-10\n" : "") + records;
}

/// A half disc of radius 2 above the x axis, bounded by a straight edge (8) and an arc (9).
inline const std::string kHalfDisc = R"(body $-1 $1 $-1 $-1 #
lump $-1 $-1 $2 $0 #
shell $-1 $-1 $-1 $3 $-1 $1 #
face $-1 $-1 $4 $2 $-1 $5 forward double out #
loop $-1 $-1 $6 $3 #
plane-surface $-1 0 0 0 0 0 1 1 0 0 forward_v I I I I #
coedge $-1 $7 $7 $-1 $8 reversed $4 $-1 #
coedge $-1 $6 $6 $-1 $9 forward $4 $-1 #
edge $-1 $10 $11 $6 $12 forward #
edge $-1 $10 $11 $7 $13 forward #
vertex $-1 $8 $14 #
vertex $-1 $8 $15 #
straight-curve $-1 2 0 0 -1 0 0 F 0 F 4 #
ellipse-curve $-1 0 0 0 0 0 1 2 0 0 1 I I #
point $-1 2 0 0 #
point $-1 -2 0 0 #
)";

/// Parses records, and keeps what that wrote to the standard error stream, and to the standard output stream.
class Parsed {
public:
    explicit Parsed(const std::string& records, int version = 400) : parser(satText(records, version))
    {
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        result = parser.parse();
        output = testing::internal::GetCapturedStdout();
        diagnostics = testing::internal::GetCapturedStderr();
    }

    /// Throws when there is no such record of that class.
    template <class Record> const Record& at(int index) const
    {
        const acis_Entity* record = parser.entityAt(index);
        if (!record)
            throw std::out_of_range("no record " + std::to_string(index));
        return dynamic_cast<const Record&>(*record);
    }

    satParser parser;
    ParseResult result;
    std::string diagnostics, output;
};

inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

/// An intcurve, as it stands after its type word, whose approximation is the given B-spline data.
inline std::string intcurve(const std::string& bspline, const std::string& sense = "forward")
{
    return sense + " { exactcur " + bspline + " 0 null_surface null_surface nullbs nullbs I I 0 0 0 } I I ";
}

/// The B-spline data of a straight segment, given its range and its two points.
inline std::string segment(const std::string& low, const std::string& high, const std::string& points)
{
    return "nubs 1 open 2 " + low + " 1 " + high + " 1 " + points;
}

/// The patch (2u, 3v, 0) over the unit square.
inline const std::string kPatch =
    "nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 0 0 0 2 0 0 0 3 0 2 3 0 0 0 0 0 0 0 0";

} // namespace zkx::sat
