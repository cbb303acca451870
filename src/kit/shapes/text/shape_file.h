#pragma once

#include "kit/ge/point.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// What a shape draws, in the units of its file.
struct ShapeOutline {
    std::vector<std::vector<OdGePoint2d>> strokes; ///< Open chains; arcs are sampled.
    OdGePoint2d end;                               ///< Where the next character starts.
};

/// A compiled shape file (.shx): a stroke font, the double-byte part of one, or a library of symbols.
class ShapeFile {
public:
    enum class Kind { Shapes, Unifont, BigFont };

    /// Nothing for bytes of another kind. Of a damaged file, the shapes before the damage are kept.
    static std::optional<ShapeFile> parse(std::string_view bytes);

    Kind kind() const { return kind_; }
    /// The height of a capital and the depth of a descender, in the units of the outlines; the first is never 0.
    double above() const { return above_; }
    double below() const { return below_; }

    /// Nothing for a number that the file lacks. A damaged or endless program gives what it drew until then.
    std::optional<ShapeOutline> outline(std::uint16_t number) const;
    /// Names compare without regard to case.
    std::optional<std::uint16_t> numberOf(std::string_view name) const;

private:
    class Interpreter;
    struct Shape {
        std::string name;
        std::string program;
    };

    void readShapes(std::string_view body);
    void readUnifont(std::string_view body);
    void readBigFont(std::string_view file, std::string_view body);
    void addRecord(std::uint16_t number, std::string_view record);
    void readMetrics(std::string_view description);

    Kind kind_ = Kind::Shapes;
    double above_ = 1.0;
    double below_ = 0.0;
    double cellWidth_ = 1.0;
    std::map<std::uint16_t, Shape> shapes_;
};

} // namespace zkx
