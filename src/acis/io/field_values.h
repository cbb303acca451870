#pragma once

#include "kit/ge/point.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The kinds of value that the fields of save data hold, beyond numbers, points and strings: flags spelt as words,
/// enumerations, parameter ranges, transforms, links to other records, and fields whose type is not known.
namespace zkx::ACIS {

class FieldIo;
struct SUBTYPE_OBJECT;

/// A string literal as a template argument.
template <std::size_t Size> struct Literal {
    constexpr Literal(const char (&literal)[Size]) : characters(std::to_array(literal)) {}
    constexpr std::string_view text() const { return {characters.data(), Size - 1}; }

    std::array<char, Size> characters;
};

struct LogicalWords {
    std::string_view trueWord;
    std::string_view falseWord;
};

/// A flag that text data spells with one of two words.
template <Literal True, Literal False> struct Logical {
    static constexpr LogicalWords kWords{True.text(), False.text()};

    bool value = false;

    explicit operator bool() const { return value; }
};

using AUXLogicalReverse = Logical<"reversed", "forward">;
using AUXLogicalFiniteInterval = Logical<"F", "I">;
using AUXLogicalVDir = Logical<"reverse_v", "forward_v">;
using AUXLogicalContainment = Logical<"in", "out">;
using AUXLogicalSided = Logical<"double", "single">;
using AUXLogicalRotate = Logical<"rotate", "no_rotate">;
using AUXLogicalReflect = Logical<"reflect", "no_reflect">;
using AUXLogicalShear = Logical<"shear", "no_shear">;
using AUXLogicalEnvelope = Logical<"rb_snapshot", "rb_envelope">;
using AUXLogicalConvex = Logical<"concave", "convex">;
using AUXLogicalPerpendicularOption = Logical<"PERPENDICULAR", "SKIN">;
using AUXLogicalArcLengthParameter = Logical<"ARC", "ISO">;
using AUXLogicalSkin2p1Surface = Logical<"TRUE", "FALSE">;
using AUXLogicalNormal = Logical<"angled", "normal">;
using AUXLogicalSide = Logical<"right", "left">;
using AUXLogicalSurf = Logical<"surf1", "surf2">;
using AUXLogicalCalibrated = Logical<"calibrated", "uncalibrated">;
using AUXLogicalRadius = Logical<"radius", "no_radius">;
using AUXLogicalSmooth = Logical<"smooth", "non_smooth">;
using AUXLogicalCross = Logical<"cross", "non_cross">;

/// The words of an enumeration, in the order of their values. An `enum class` becomes a field of the save data by
/// having a `vocabularyOf` beside it.
struct Vocabulary {
    std::array<std::string_view, 6> words;

    /// A further spelling, read but never written.
    std::string_view synonym;
    std::int32_t synonymValue = 0;

    /// A value that has no word, and a word (in any case) that has no value, are Code::Unexpected.
    std::string_view word(std::int32_t value) const;
    std::int32_t value(std::string_view word) const;
};

/// A parameter range, either end of which may be open.
struct AUXInterval {
    AUXLogicalFiniteInterval lowerFinite;
    AUXLogicalFiniteInterval upperFinite;
    double lower = 0;
    double upper = 0;

    static constexpr AUXInterval between(double lower, double upper) { return {{true}, {true}, lower, upper}; }
    bool isBounded() const { return lowerFinite && upperFinite; }

    /// The same stretch of a curve that runs the other way.
    AUXInterval negated() const { return {upperFinite, lowerFinite, -upper, -lower}; }

    void transfer(FieldIo& io);
};

struct AUXTransform {
    std::array<OdGeVector3d, 3> rows{kXAxis, kYAxis, kZAxis};
    OdGeVector3d translation;
    double scale = 1;
    AUXLogicalRotate rotate;
    AUXLogicalReflect reflect;
    AUXLogicalShear shear;

    void transfer(FieldIo& io);
};

/// Names a record of the same File by its index. An index that no record has means none.
struct AUXPointer {
    static constexpr std::int32_t kNone = -1;

    std::int32_t index = kNone;

    bool isNull() const { return index == kNone; }
};

/// Text whose structure is not known, kept as it stands.
struct RawText {
    std::string text;
};

/// The kinds of value that only binary data tells apart without knowing the record.
struct RawName {
    std::string name;
};
struct RawEnum {
    std::int32_t value = 0;
};
using RawLogical = Logical<"1", "0">;

/// A field of a record or subtype whose type is not known.
using RawField = std::variant<std::int32_t, double, std::string, AUXPointer, SUBTYPE_OBJECT*, RawText, RawName, RawEnum,
                              RawLogical, OdGePoint3d, OdGeVector3d>;

/// All the fields up to the end of the record or subtype that holds them.
struct RawFields {
    std::vector<RawField> items;
};

} // namespace zkx::ACIS
