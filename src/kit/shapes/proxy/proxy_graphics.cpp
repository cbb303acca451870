/*
 * Plays a stream of recorded drawing commands into a world-draw sink. replayProxyGraphics() cuts
 * the stream into records of size, opcode and payload, and one Player plays them in order, trying
 * each as a setting, then as a curve, then as a figure. Settings last from record to record, in
 * the sink's traits and in the Player's fill flag and transform depth. Payload fields are read
 * through a single cursor, so the order of the reads is the stored layout.
 */
#include "kit/shapes/proxy/proxy_graphics.h"

#include "kit/base/stream.h"
#include "kit/db/database.h"
#include "kit/shapes/byte_cursor.h"
#include "kit/shapes/curve_sampling.h"
#include "kit/shapes/drawing/shell_builder.h"
#include "kit/shapes/proxy/packed_polyline.h"
#include "platform/text_escapes.h"

namespace zkx {
namespace {

// The stream's own header and the size and opcode before each payload both take this many bytes.
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kAlignment = 4;
constexpr int kMaxTransformDepth = 64;
constexpr std::uint32_t kLinetypeByLayer = 32767;
constexpr std::uint32_t kLinetypeByBlock = 32766;

// Opcodes are read straight from the stream, so a value may have no name here; such a record
// passes through the three switches and draws nothing.
enum class Opcode : std::uint32_t {
    Circle = 2,
    CircleThroughPoints = 3,
    Arc = 4,
    ArcThroughPoints = 5,
    Polyline = 6,
    Polygon = 7,
    Mesh = 8,
    Shell = 9,
    Text = 10,
    StyledText = 11,
    Xline = 12,
    Ray = 13,
    Color = 14,
    Layer = 16,
    Linetype = 18,
    Fill = 20,
    TrueColor = 22,
    LineWeight = 23,
    LinetypeScale = 24,
    Thickness = 25,
    PushTransform = 29,
    PushTransformOrNormal = 30,
    PopTransform = 31,
    PolylineWithNormal = 32,
    LightPolyline = 33,
    WideText = 36,
    WideStyledText = 38,
    EllipticalArc = 44,
};

enum class Encoding { Narrow, Wide };

// The database may be null; layers and linetypes are then left alone, and texts and light
// polylines fall back to defaults.
class Player {
public:
    explicit Player(OdGiWorldDraw& draw)
        : draw_(draw), geometry_(draw.geometry()), traits_(draw.subEntityTraits()), database_(draw.context().database())
    {
    }
    // A copy would pop the same transforms a second time.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Takes back the transforms that the stream left pushed, also after an abort or an error, so
    // the sink's stack ends as it began.
    ~Player()
    {
        while (depth_ > 0)
            pop();
    }

    void play(Opcode opcode, std::string_view payload)
    {
        in_ = ByteCursor(payload);
        try {
            if (!playSetting(opcode) && !playCurve(opcode))
                playFigure(opcode);
        } catch (const OdError& error) {
            // A payload that ends early costs only the rest of its own record: the next one is
            // found by the stored size, not by how far the reads got. Other errors go on to the
            // caller.
            if (error.code() != OdResult::EndOfFile)
                throw;
        }
    }

private:
    std::uint32_t integer() { return in_.read<std::uint32_t>(); }
    bool flag() { return integer() != 0; }
    double real() { return in_.read<double>(); }
    OdGePoint3d point() { return in_.read<OdGePoint3d>(); }
    OdGeVector3d direction(const OdGeVector3d& fallback) { return point().asVector().normalOr(fallback); }

    template <class T> std::vector<T> list(std::size_t count)
    {
        // Asked before the vector is made, so that a wild count does not lead to a huge
        // allocation.
        in_.require(count, sizeof(T));
        std::vector<T> items(count);
        for (T& item : items)
            item = in_.read<T>();
        return items;
    }

    std::string text(Encoding encoding)
    {
        const std::size_t before = in_.left();
        std::string result;
        if (encoding == Encoding::Narrow) {
            result = upToTerminator(in_.rest());
            in_.take(result.size() + 1);
        } else {
            std::u16string wide;
            while (const auto unit = in_.read<char16_t>())
                wide += unit;
            result = utf16ToDrawingText(wide, database_ ? database_->codePage() : CodePage());
        }
        // Strings are padded to four bytes, counted from their own start. The unsigned difference
        // wraps, and its remainder is the padding: five characters and a terminator take 6 bytes,
        // which leaves 2. The last string may lack its padding.
        in_.take(std::min((in_.left() - before) % kAlignment, in_.left()));
        return result;
    }

    bool playSetting(Opcode opcode)
    {
        switch (opcode) {
        case Opcode::Color: setColor(integer()); break;
        case Opcode::TrueColor: setEntityColor(integer()); break;
        case Opcode::Layer: setLayer(integer()); break;
        case Opcode::Linetype: setLinetype(integer()); break;
        // Only kept here, because the sink's fill type is set anew before each curve and figure.
        case Opcode::Fill: fill_ = integer() == 1; break;
        // The narrowing brings back negative values: 0xFFFFFFFF becomes -1.
        case Opcode::LineWeight: traits_.setLineWeight(static_cast<std::int16_t>(integer())); break;
        case Opcode::LinetypeScale: traits_.setLineTypeScale(real()); break;
        case Opcode::Thickness: traits_.setThickness(real()); break;
        case Opcode::PushTransform:
        // The matrix is read before push() counts the level, so a short record does not leave a
        // level without its transform.
        case Opcode::PushTransformOrNormal: push(opcode, in_.read<OdGeMatrix3d>()); break;
        case Opcode::PopTransform: pop(); break;
        default: return false;
        }
        return true;
    }

    bool playCurve(Opcode opcode)
    {
        // Lines and texts are drawn unfilled whatever the setting; closed arcs and light polylines
        // set the fill again further on. An opcode that is not a curve gets its fill in
        // playFigure().
        setFilled(false);
        switch (opcode) {
        case Opcode::Arc: arc(); break;
        case Opcode::ArcThroughPoints: {
            const auto points = list<OdGePoint3d>(3);
            geometry_.circularArcThrough3Points(points[0], points[1], points[2], arcType());
            break;
        }
        case Opcode::EllipticalArc: ellipticalArc(); break;
        case Opcode::Polyline: geometry_.polyline(list<OdGePoint3d>(integer())); break;
        case Opcode::PolylineWithNormal: {
            // The normal lies behind the points. Both are read in statements of their own, as the
            // order in which a call's arguments are evaluated is not fixed.
            const auto points = list<OdGePoint3d>(integer());
            const OdGeVector3d normal = direction(kZAxis);
            geometry_.polyline(points, &normal);
            break;
        }
        case Opcode::LightPolyline: lightPolyline(); break;
        case Opcode::Xline:
        case Opcode::Ray: {
            const auto points = list<OdGePoint3d>(2);
            opcode == Opcode::Ray ? geometry_.ray(points[0], points[1]) : geometry_.xline(points[0], points[1]);
            break;
        }
        case Opcode::Text: plainText(Encoding::Narrow); break;
        case Opcode::WideText: plainText(Encoding::Wide); break;
        case Opcode::StyledText: styledText(Encoding::Narrow); break;
        case Opcode::WideStyledText: styledText(Encoding::Wide); break;
        default: return false;
        }
        return true;
    }

    void playFigure(Opcode opcode)
    {
        setFilled(fill_);
        switch (opcode) {
        case Opcode::Circle: {
            const OdGePoint3d center = point();
            const double radius = real();
            return geometry_.circle(center, radius, direction(kZAxis));
        }
        case Opcode::CircleThroughPoints: {
            const auto points = list<OdGePoint3d>(3);
            return geometry_.circleThrough3Points(points[0], points[1], points[2]);
        }
        case Opcode::Polygon: return geometry_.polygon(list<OdGePoint3d>(integer()));
        case Opcode::Mesh: return mesh();
        case Opcode::Shell: return shell();
        default: return;
        }
    }

    void setFilled(bool filled) { traits_.setFillType(filled ? OdGiFillType::Filled : OdGiFillType::NotFilled); }

    void setColor(std::uint32_t index)
    {
        // Compared before the narrowing, which would turn 65537 into 1. A larger index leaves the
        // colour as it was.
        if (index <= OdCmColor::kByLayer)
            traits_.setColor(static_cast<std::int16_t>(index));
    }

    /// Most such words name an index, or by layer or by block: those are set as an index, which a sink that keeps
    /// only indices takes too, and only a colour of its own as a true colour.
    void setEntityColor(std::uint32_t word)
    {
        const OdCmColor color = OdCmColor::fromWord(word);
        if (color.isByColor())
            traits_.setTrueColor(color);
        else
            traits_.setColor(color.colorIndex());
    }

    void setLayer(std::size_t index)
    {
        if (!database_)
            return;
        const std::vector<OdDbObjectId>& layers = database_->layers().recordIds();
        // The index is a place in the layer table; one past its end, or at an id that is not
        // valid, keeps the current layer.
        if (index < layers.size() && layers[index].isValid())
            traits_.setLayer(layers[index].stub());
    }

    /// The index does not count the two linetypes that stand for others.
    void setLinetype(std::uint32_t index)
    {
        if (!database_)
            return;
        const OdDbObjectId byLayer = database_->getLinetypeByLayerId();
        const OdDbObjectId byBlock = database_->getLinetypeByBlockId();
        if (index == kLinetypeByBlock)
            return traits_.setLineType(byBlock.stub());
        // Larger values, such as 0xFFFFFFFF, count as by layer too.
        if (index >= kLinetypeByLayer)
            return traits_.setLineType(byLayer.stub());
        // The index goes down only at linetypes that count, thanks to the order of the conditions.
        // With by block, by layer, A and B in the table, index 1 gives B. When the table runs out,
        // the linetype stays as it was.
        for (const OdDbLinetypeTableRecord& linetype : database_->linetypes().records())
            if (linetype.objectId() != byLayer && linetype.objectId() != byBlock && index-- == 0)
                return traits_.setLineType(linetype.objectId().stub());
    }

    /// In the second form, a normal may stand in place of the matrix, with zeros behind it.
    void push(Opcode opcode, const OdGeMatrix3d& m)
    {
        // Levels past the limit are counted but not passed on, so that pops still match their
        // pushes: after 66 pushes the first two pops do nothing, and the third reaches the sink.
        if (depth_++ >= kMaxTransformDepth)
            return;
        // A matrix that moves or turns has 1 in this corner, so a zero marks the normal, which
        // then fills the start of the first row.
        if (opcode == Opcode::PushTransformOrNormal && m.entry[3][3] == 0.0)
            geometry_.pushModelTransformByNormal(
                OdGeVector3d{m.entry[0][0], m.entry[0][1], m.entry[0][2]}.normalOr(kZAxis));
        else
            geometry_.pushModelTransform(m);
    }

    void pop()
    {
        // A pop without a push is ignored, or it would remove a transform that the caller had set.
        if (depth_ > 0 && --depth_ < kMaxTransformDepth)
            geometry_.popModelTransform();
    }

    // Reads the kind that ends an arc's record. A missing word counts as 0, and an unknown kind as
    // a simple arc. It also sets the fill, as only the closed kinds have an inside, so it has to
    // run before the arc is drawn.
    OdGiArcType arcType()
    {
        const std::uint32_t kind = in_.left() > 0 ? integer() : 0;
        const auto type = kind <= static_cast<std::uint32_t>(OdGiArcType::Chord) ? static_cast<OdGiArcType>(kind)
                                                                                 : OdGiArcType::Simple;
        setFilled(fill_ && type != OdGiArcType::Simple);
        return type;
    }

    void arc()
    {
        const OdGePoint3d center = point();
        const double radius = real();
        const OdGeVector3d normal = direction(kZAxis);
        // A start direction of no length is replaced by one square to the normal.
        const OdGeVector3d start = direction(normal.perpVector());
        const double sweep = real();
        // The kind is the only read inside the call, and it is evaluated, fill included, before
        // the sink draws.
        geometry_.circularArc(center, radius, normal, start, sweep, arcType());
    }

    // Draws the arc as sampled points. The record holds two radii, while the ellipse wants a
    // ratio: 10 and 5 give 0.5. The major axis is found by turning a vector square to the normal
    // by the stored angle, which comes after both parameters.
    void ellipticalArc()
    {
        EllipseFields ellipse{.center = point(), .normal = direction(kZAxis)};
        const double majorRadius = real();
        ellipse.radiusRatio = real() / majorRadius;
        ellipse.startParam = real();
        ellipse.endParam = real();
        ellipse.majorAxis = ellipse.normal.perpVector().rotatedBy(real(), ellipse.normal) * majorRadius;
        const OdGiArcType type = arcType();
        std::vector<OdGePoint3d> points = sampleEllipse(ellipse);
        // The centre as a last corner makes the polygon close along two radii; a chord closes
        // straight from end to start.
        if (type == OdGiArcType::Sector)
            points.push_back(ellipse.center);
        type == OdGiArcType::Simple ? geometry_.polyline(points) : geometry_.polygon(points);
    }

    void lightPolyline()
    {
        // The version decides how the points are packed; without a database they are taken as
        // patched doubles.
        const OdDwgVersion version = database_ ? database_->originalFileVersion() : OdDwgVersion::R2000;
        const OdGiPolyline polyline = unpackPolyline(in_.take(integer()), version);
        // A sink that makes entities would fill the polyline's inside, not its widths.
        setFilled(draw_.regenType() != OdGiRegenType::ForExplode);
        geometry_.pline(polyline);
    }

    void mesh()
    {
        const std::size_t rows = integer();
        const std::size_t columns = integer();
        // Both counts come from 32 bits, so their product fits a 64-bit size.
        const auto vertices = list<OdGePoint3d>(rows * columns);
        ShellBuilder faces;
        faces.addGrid({rows, columns}, vertices.size());
        faces.draw(geometry_, vertices);
    }

    void shell()
    {
        const auto vertices = list<OdGePoint3d>(integer());
        const auto faceList = list<std::int32_t>(integer());
        // The edge data follows the face list and is read even if the shell is then drawn as a
        // polygon, which does not use it.
        const std::vector<OdGiVisibility> visibility = edgeVisibility(faceList);
        if (const OdGiContour face = soleFace(vertices, faceList); fill_ && !face.empty())
            geometry_.polygon(face);
        else
            geometry_.shell(vertices, faceList, {visibility});
    }

    /// Arrowheads come as shells of one face, which stay filled only as polygons.
    static OdGiContour soleFace(std::span<const OdGePoint3d> vertices, std::span<const std::int32_t> faceList)
    {
        OdGiContour face;
        // A face is stored as its corner count and then its corners, so 4, 0, 1, 2, 3 is one face:
        // 4 equals 5 - 1. A negative count turns huge in the cast and does not match.
        if (faceList.empty() || static_cast<std::size_t>(faceList.front()) != faceList.size() - 1)
            return face;
        for (const std::int32_t index : faceList.subspan(1))
            if (static_cast<std::size_t>(index) < vertices.size())
                face.push_back(vertices[static_cast<std::size_t>(index)]);
        return face;
    }

    // Reads which edges show, or gives an empty list when that is not stored or does not fit the
    // payload; the shell is then still drawn.
    std::vector<OdGiVisibility> edgeVisibility(std::span<const std::int32_t> faceList)
    {
        constexpr std::uint32_t kListsBefore = 0x27; // colours, layers, linetypes and markers
        constexpr std::uint32_t kVisibilityList = 0x40;
        std::size_t edges = 0;
        for (std::size_t at = 0; at < faceList.size(); ++at) {
            // A count may be negative, and its size is still the number of corners and so of
            // edges. The wider type keeps the lowest 32-bit value from overflowing.
            const auto corners = static_cast<std::size_t>(std::abs(std::int64_t{faceList[at]}));
            edges += corners;
            at += corners;
        }
        const std::uint32_t lists = in_.left() >= sizeof lists ? integer() : 0;
        // Each list before the visibilities has one word per edge. For a word of 0x41 and 12
        // edges, one list of 48 bytes is skipped and 12 flags are read.
        const std::size_t skipped = static_cast<std::size_t>(std::popcount(lists & kListsBefore)) * edges;
        std::vector<OdGiVisibility> visibility;
        if ((lists & kVisibilityList) && skipped + edges <= in_.left() / sizeof lists) {
            in_.take(skipped * sizeof lists);
            while (visibility.size() < edges)
                visibility.push_back(flag() ? OdGiVisibility::Visible : OdGiVisibility::Invisible);
        }
        return visibility;
    }

    struct TextAxes {
        OdGePoint3d position;
        OdGeVector3d normal;
        OdGeVector3d direction;
    };

    // Braces evaluate from left to right, so position, normal and direction are read as they are
    // stored; the sizes below rely on the same rule.
    TextAxes textAxes() { return {point(), direction(kZAxis), direction(kXAxis)}; }
    OdGiTextStyle textSizes() { return {.textSize = real(), .xScale = real(), .obliquingAngle = real()}; }

    void plainText(Encoding encoding)
    {
        const TextAxes axes = textAxes();
        const OdGiTextStyle sizes = textSizes();
        geometry_.text(axes.position, axes.normal, axes.direction, sizes.textSize, sizes.xScale, sizes.obliquingAngle,
                       text(encoding));
    }

    void styledText(Encoding encoding)
    {
        const TextAxes axes = textAxes();
        std::string shown = text(encoding);
        const std::size_t length = integer();
        // The cut counts bytes, which are characters only in ASCII. A length of 0 keeps the whole
        // text, and so does one beyond its end.
        if (encoding == Encoding::Narrow && length > 0 && isAscii(shown))
            shown = shown.substr(0, length);
        const bool raw = flag();
        OdGiTextStyle style = textSizes();
        // Its value is dropped, but it has to be read to reach the flags.
        real(); // tracking
        // Each flag takes a whole word, and the order of this list is the stored order.
        for (bool* setting : {&style.backward, &style.upsideDown, &style.vertical, &style.underlined, &style.overlined})
            *setting = flag();
        // Only the wide form has these fields, and they stand before the font files.
        if (encoding == Encoding::Wide) {
            style.bold = flag();
            style.italic = flag();
            style.charset = static_cast<std::uint8_t>(integer());
            style.pitchAndFamily = static_cast<std::uint8_t>(integer());
            style.typeface = text(encoding);
        }
        // A record may end before either file name, which then keeps its default.
        for (std::string* name : {&style.fontFileName, &style.bigFontFileName})
            if (in_.left() > 0)
                *name = text(encoding);
        geometry_.textWithStyle(axes.position, axes.normal, axes.direction, shown, raw, style);
    }

    OdGiWorldDraw& draw_;
    OdGiGeometry& geometry_;
    OdGiSubEntityTraits& traits_;
    const OdDbDatabase* database_;
    ByteCursor in_{{}};
    bool fill_ = false;
    // Pushes not yet popped, including those beyond kMaxTransformDepth.
    int depth_ = 0;
};

} // namespace

void replayProxyGraphics(std::span<const std::uint8_t> graphics, OdGiWorldDraw& draw)
{
    if (graphics.size() < kHeaderSize)
        return;
    ByteCursor commands(asText(graphics.subspan(kHeaderSize)));
    Player player(draw);
    // An abort is looked for between records, so a record once begun is played to its end.
    while (commands.left() >= kHeaderSize && !draw.regenAbort()) {
        const std::size_t size = commands.read<std::uint32_t>();
        const auto opcode = commands.read<Opcode>();
        // The size counts its own eight bytes: a circle with 56 bytes of centre, radius and normal
        // has 64. The first test keeps the subtraction from wrapping. A bad size ends the replay,
        // as the start of the next record cannot be known.
        if (size < kHeaderSize || size - kHeaderSize > commands.left())
            break;
        player.play(opcode, commands.take(size - kHeaderSize));
    }
}

} // namespace zkx
