/*
 * Reads compiled shape files into a map of numbered programs and runs those programs to get
 * strokes. parse picks one of three record layouts by the signature, and each reader hands its
 * records to addRecord, which sends number 0 to readMetrics and stores the rest. outline starts a
 * fresh Interpreter for each call, so running a shape leaves the file unchanged. The kind and the
 * metrics steer the interpreter too: they decide how a subshape's number is read and how the parts
 * of a big font are scaled.
 */
#include "kit/shapes/text/shape_file.h"

#include "kit/gi/polyline.h"
#include "kit/shapes/byte_cursor.h"
#include "platform/ascii.h"

#include <array>
#include <utility>

namespace zkx {
namespace {

constexpr std::string_view kSignatureEnd = "\r\n\x1A";
constexpr std::size_t kLongestSignature = 40;
/// The slots of a big font may all point at the same bytes, so a record's length must be bounded.
constexpr std::size_t kLongestRecord = 2048;
constexpr int kMaxSubshapeDepth = 8;
// Commands and drawn segments share this budget across all nested subshapes. The depth limit alone
// would not do, since every level may call many others.
constexpr int kMaxMoves = 10'000;
constexpr double kOctant = kPi / 4;

// The values are the command bytes themselves, so the order must not change.
enum class Command : std::uint8_t {
    End,
    PenDown,
    PenUp,
    DivideScale,
    MultiplyScale,
    Push,
    Pop,
    Subshape,
    Move,
    Moves,
    OctantArc,
    FractionalArc,
    BulgeArc,
    BulgeArcs,
    VerticalOnly,
};

constexpr std::array<OdGeVector2d, 4> kFirstQuadrant{{{1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}}};

/// A byte above the commands holds a length and one of sixteen directions.
OdGeVector2d packedVector(std::uint8_t code)
{
    // The low two bits pick a direction within the quadrant and the next two the number of quarter
    // turns. The high four bits are the length, measured along the longer axis: 0x31 gives (3,
    // 1.5) and 0x32 gives (3, 3).
    OdGeVector2d direction = kFirstQuadrant[code & 3];
    for (int quadrant = (code >> 2) & 3; quadrant > 0; --quadrant)
        direction = direction.perpVector();
    return direction * (code >> 4);
}

} // namespace

/// Runs the program of one shape.
class ShapeFile::Interpreter {
public:
    explicit Interpreter(const ShapeFile& file) : file_(file) {}

    ShapeOutline outlineOf(std::uint16_t number)
    {
        run(number, 0);
        return {std::move(strokes_), pen_.position};
    }

private:
    struct Pen {
        OdGePoint2d position;
        OdGeVector2d scale{1.0, 1.0};
        bool down = true;
    };

    void run(std::uint16_t number, int depth)
    {
        const auto shape = file_.shapes_.find(number);
        if (shape == file_.shapes_.end() || depth > kMaxSubshapeDepth)
            return;
        ByteCursor program(shape->second.program);
        // Errors are caught at each level, so a subshape that breaks off still lets its caller go
        // on.
        try {
            while (program.left() > 0 && ++moves_ < kMaxMoves && step(program, depth)) {
            }
        } catch (const OdError&) {
            // Real fonts have programs that stop in the middle of a command.
        }
    }

    bool step(ByteCursor& program, int depth)
    {
        const auto code = program.read<std::uint8_t>();
        switch (static_cast<Command>(code)) {
        case Command::End: return false;
        case Command::PenDown: pen_.down = true; break;
        case Command::PenUp: pen_.down = false; break;
        // A divisor of 0 counts as 1.
        case Command::DivideScale: pen_.scale *= 1.0 / std::max<int>(program.read<std::uint8_t>(), 1); break;
        case Command::MultiplyScale: pen_.scale *= program.read<std::uint8_t>(); break;
        // Only the position is saved; the scale and the pen's state carry on through a pop.
        // Subshapes share the stack.
        case Command::Push: stack_.push_back(pen_.position); break;
        case Command::Pop: pop(); break;
        case Command::Subshape: subshape(program, depth); break;
        case Command::Move: move(offset(program)); break;
        // A pair of zeros ends the list.
        case Command::Moves:
            for (auto by = offset(program); by != OdGeVector2d{}; by = offset(program))
                move(by);
            break;
        case Command::OctantArc: octantArc(program); break;
        case Command::FractionalArc: fractionalArc(program); break;
        case Command::BulgeArc: bulgeArc(offset(program), program); break;
        // The closing pair of zeros has no bulge byte after it.
        case Command::BulgeArcs:
            for (auto by = offset(program); by != OdGeVector2d{}; by = offset(program))
                bulgeArc(by, program);
            break;
        case Command::VerticalOnly: return skipCommand(program);
        default: move(packedVector(code));
        }
        return true;
    }

    /// Reads the next command on an interpreter of its own, too deep to call subshapes.
    bool skipCommand(ByteCursor& program) const
    {
        // Repeated markers are taken off in a loop, as step would otherwise recurse once for each
        // of them.
        while (program.rest().starts_with(static_cast<char>(Command::VerticalOnly)))
            program.take(1);
        // The other interpreter reads the operands from the same cursor, which moves this program
        // past them, while its pen, stack and strokes are thrown away. A skipped End still returns
        // false and ends the program.
        return Interpreter(file_).step(program, kMaxSubshapeDepth);
    }

    static OdGeVector2d offset(ByteCursor& program)
    {
        // Braces guarantee that x is read before y; the arguments of a parenthesised call would
        // have no fixed order.
        return {static_cast<double>(program.read<std::int8_t>()), static_cast<double>(program.read<std::int8_t>())};
    }

    static std::uint16_t highByteFirst(ByteCursor& program)
    {
        // Read in a statement of its own, because the operands of | have no fixed order.
        const auto high = program.read<std::uint8_t>();
        return static_cast<std::uint16_t>(high << 8 | program.read<std::uint8_t>());
    }

    OdGeVector2d scaled(const OdGeVector2d& v) const { return {v.x * pen_.scale.x, v.y * pen_.scale.y}; }

    void move(const OdGeVector2d& by)
    {
        // Offsets come in unscaled and are scaled here, those of arc chords included, so unequal
        // scales turn circles into ellipses.
        const OdGePoint2d from = pen_.position;
        pen_.position += scaled(by);
        // With the pen up, or the budget spent, the position still advances but nothing is drawn.
        if (!pen_.down || ++moves_ >= kMaxMoves)
            return;
        // A new chain starts only if the pen has moved away from the end of the last one. No chain
        // is ever empty, so the inner back() is valid.
        if (strokes_.empty() || strokes_.back().back() != from)
            strokes_.push_back({from});
        strokes_.back().push_back(pen_.position);
    }

    void pop()
    {
        if (stack_.empty())
            return;
        pen_.position = stack_.back();
        stack_.pop_back();
    }

    void subshape(ByteCursor& program, int depth)
    {
        const std::uint16_t number =
            file_.kind_ == Kind::Unifont ? highByteFirst(program) : program.read<std::uint8_t>();
        // In a big font, number 0 announces the longer form read below: part number, offset, width
        // and height. An ordinary subshape leaves the pen where it finished.
        if (number != 0 || file_.kind_ != Kind::BigFont)
            return run(number, depth + 1);

        const std::uint16_t part = highByteFirst(program);
        const Pen saved = pen_;
        pen_.position += scaled(offset(program));
        // The bytes give the size wanted for the part, so a width of 8 in a cell of 16 halves it.
        // Neither divisor can be 0, as readMetrics keeps both at 1 or more.
        pen_.scale.x *= program.read<std::uint8_t>() / file_.cellWidth_;
        pen_.scale.y *= program.read<std::uint8_t>() / file_.above_;
        pen_.down = true;
        run(part, depth + 1);
        // Restores position, scale and pen state, so placing a part does not advance the
        // character.
        pen_ = saved;
    }

    void follow(const OdGiBulgeArc& arc, OdGePoint2d from)
    {
        std::vector<OdGePoint2d> points;
        arc.appendChordEnds(points);
        // Only differences between points are passed on, so the arc may lie anywhere in its own
        // coordinates.
        for (const OdGePoint2d& point : points)
            move(point - std::exchange(from, point));
    }

    /// `head` and `tail` are how much of the first octant is left out, and how much of the last is drawn.
    void octants(double radius, std::uint8_t packed, double head, double tail)
    {
        // The top bit reverses the sense, the next three give the starting octant and the low
        // three the count, where 0 means a full circle. 0x12 starts at 45 degrees and sweeps 90;
        // with a head of 0.25 and a tail of 0.5 it starts at 56.25 and sweeps 56.25.
        const double sense = (packed & 0x80) != 0 ? -1.0 : 1.0;
        const int count = (packed & 7) == 0 ? 8 : packed & 7;
        const double start = ((packed >> 4 & 7) + sense * head) * kOctant;
        const OdGiBulgeArc arc{{}, radius, start, sense * (count - 1 + tail - head) * kOctant};
        follow(arc, arc.center + arc.radialAt(0.0) * radius);
    }

    void octantArc(ByteCursor& program)
    {
        const double radius = program.read<std::uint8_t>();
        octants(radius, program.read<std::uint8_t>(), 0.0, 1.0);
    }

    void fractionalArc(ByteCursor& program)
    {
        constexpr double kWholeOctant = 256.0;
        const double head = program.read<std::uint8_t>() / kWholeOctant;
        const double tail = program.read<std::uint8_t>() / kWholeOctant;
        const double radius = highByteFirst(program);
        // A tail byte of 0 means that the last octant is drawn whole.
        octants(radius, program.read<std::uint8_t>(), head, tail == 0.0 ? 1.0 : tail);
    }

    void bulgeArc(const OdGeVector2d& by, ByteCursor& program)
    {
        constexpr double kSemicircle = 127.0;
        // A byte of 127 gives a bulge of 1, a half circle. The byte is consumed even when there is
        // no arc and the pen goes straight.
        if (const auto arc = OdGiBulgeArc::between({}, {by.x, by.y}, program.read<std::int8_t>() / kSemicircle))
            follow(*arc, {});
        else
            move(by);
    }

    const ShapeFile& file_;
    Pen pen_;
    std::vector<OdGePoint2d> stack_;
    std::vector<std::vector<OdGePoint2d>> strokes_;
    int moves_ = 0;
};

std::optional<ShapeFile> ShapeFile::parse(std::string_view bytes)
{
    const std::size_t end = bytes.substr(0, kLongestSignature).find(kSignatureEnd);
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto signedAs = [&](std::string_view kind) { return bytes.substr(0, end).find(kind) != bytes.npos; };
    const std::string_view body = bytes.substr(end + kSignatureEnd.size());

    ShapeFile file;
    try {
        if (signedAs(" shapes 1."))
            file.readShapes(body);
        else if (signedAs(" unifont 1."))
            file.readUnifont(body);
        else if (signedAs(" bigfont 1."))
            file.readBigFont(bytes, body);
    } catch (const OdError&) {
        // The shapes that were read are still good.
    }
    // Record 0 is not stored as a shape, so a file with nothing else gives no result, like one of
    // an unknown kind.
    return file.shapes_.empty() ? std::nullopt : std::optional(std::move(file));
}

void ShapeFile::readShapes(std::string_view body)
{
    constexpr std::size_t kEntrySize = 4;
    ByteCursor records(body);
    records.take(2 * sizeof(std::uint16_t));
    // The index holds only numbers and lengths; the records follow it in the same order, so each
    // must be taken in turn.
    ByteCursor index(records.take(records.read<std::uint16_t>() * kEntrySize));
    while (index.left() > 0) {
        const auto number = index.read<std::uint16_t>();
        addRecord(number, records.take(index.read<std::uint16_t>()));
    }
}

void ShapeFile::readUnifont(std::string_view body)
{
    kind_ = Kind::Unifont;
    ByteCursor records(body);
    // There is no separate index here: each record comes right after its own number and length.
    for (int left = records.read<std::uint16_t>(); left > 0; --left) {
        const auto number = records.read<std::uint16_t>();
        addRecord(number, records.take(records.read<std::uint16_t>()));
    }
}

void ShapeFile::readBigFont(std::string_view file, std::string_view body)
{
    constexpr std::size_t kRangeSize = 4;
    // Must be set before any record is added, since readMetrics depends on it.
    kind_ = Kind::BigFont;
    ByteCursor index(body);
    index.take(sizeof(std::uint16_t));
    const int slots = index.read<std::uint16_t>();
    index.take(index.read<std::uint16_t>() * kRangeSize);
    for (int slot = 0; slot < slots; ++slot) {
        const auto number = index.read<std::uint16_t>();
        const auto length = index.read<std::uint16_t>();
        const auto offset = index.read<std::uint32_t>();
        // Offsets count from the start of the file, signature included. One past the end is
        // skipped because substr would throw.
        if (length > 0 && offset < file.size())
            addRecord(number, file.substr(offset, length));
    }
}

void ShapeFile::addRecord(std::uint16_t number, std::string_view record)
{
    record = record.substr(0, kLongestRecord);
    const std::string_view name = upToTerminator(record);
    // The minimum covers a record without a terminator, which is all name and has an empty
    // program.
    record.remove_prefix(std::min(name.size() + 1, record.size()));
    // Where a number occurs twice, the first record wins.
    if (number == 0)
        readMetrics(record);
    else
        shapes_.try_emplace(number, Shape{std::string(name), std::string(record)});
}

void ShapeFile::readMetrics(std::string_view description)
{
    constexpr std::size_t kExtendedSize = 5;
    constexpr std::size_t kWidthOffset = 3;
    const auto byteAt = [&](std::size_t at) {
        return at < description.size() ? static_cast<std::uint8_t>(description[at]) : 0;
    };
    below_ = byteAt(1);
    // A height of 0 falls back to the second byte, then to 1, because it is used as a divisor.
    above_ = std::max(byteAt(0) > 0 ? byteAt(0) : byteAt(1), 1);
    const bool extended = kind_ == Kind::BigFont && description.size() == kExtendedSize;
    // Without a width of its own, the cell is as wide as it is high.
    cellWidth_ = extended && byteAt(kWidthOffset) > 0 ? byteAt(kWidthOffset) : above_;
}

std::optional<ShapeOutline> ShapeFile::outline(std::uint16_t number) const
{
    // An unknown number would otherwise give an empty outline, just like a shape that draws
    // nothing.
    if (!shapes_.contains(number))
        return std::nullopt;
    return Interpreter(*this).outlineOf(number);
}

std::optional<std::uint16_t> ShapeFile::numberOf(std::string_view name) const
{
    // The map is in order of number, so the lowest one wins where names repeat.
    for (const auto& [number, shape] : shapes_)
        if (equalsIgnoreCase(shape.name, name))
            return number;
    return std::nullopt;
}

} // namespace zkx
