#pragma once

#include <string_view>

namespace zkx::test {

/// A line from (1.5, 2.25) to (10, 20), and a circle of radius 0.125.
constexpr std::string_view kSmallDxf = "0\nSECTION\n2\nENTITIES\n"
                                       "0\nLINE\n8\n0\n10\n1.5\n20\n2.25\n11\n10\n21\n20\n"
                                       "0\nCIRCLE\n8\n0\n10\n3\n20\n4\n40\n0.125\n"
                                       "0\nENDSEC\n0\nEOF\n";

/// The same, ending inside the circle.
constexpr std::string_view kCutDxf = kSmallDxf.substr(0, kSmallDxf.find("20\n4\n"));

} // namespace zkx::test
