/*
 * Builds SAT text for test bodies from plain geometry, so that a test need not number records by
 * hand. Callers make edges, gather the returned uses into loops and add faces; `text` then numbers
 * everything and links it by record number. Points and straight lines are shared when they are met
 * again, which is what joins neighbouring faces. The free functions make ready solids this way, or
 * edit and join finished texts, relying on three header lines followed by one record per line.
 */
#pragma once

#include "kit/ge/point.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zkx::test {

/// Writes a body of one shell as SAT text of version 400.
class SatBody {
public:
    /// An edge as a loop runs along it.
    struct Use {
        // An index into `edges_` of the body that made the use, so it means nothing to another
        // body.
        std::size_t edge;
        bool reversed = false;
        std::string pcurve = {};

        // Does not carry the pcurve over; a turned use that needs one has to be given it.
        Use operator-() const { return {edge, !reversed}; }
    };
    using Loop = std::vector<Use>;

    // `{}` writes the shortest digits that read back as the same double, so the text loses no
    // precision.
    template <class Triple> static std::string xyz(const Triple& t) { return fmt::format("{} {} {}", t.x, t.y, t.z); }

    static std::string plane(const OdGePoint3d& origin, const OdGeVector3d& normal)
    {
        return fmt::format("plane-surface $-1 {} {} {} forward_v I I I I", xyz(origin), xyz(normal),
                           xyz(normal.perpVector()));
    }

    /// Round the z axis. With a sine of 0 it is a cylinder; a negative cosine turns it inward.
    static std::string cone(const OdGePoint3d& base, const OdGeVector3d& major, double sine = 0, double cosine = 1,
                            double ratio = 1)
    {
        return fmt::format("cone-surface $-1 {} 0 0 1 {} {} I I {} {} 1 forward I I I I", xyz(base), xyz(major), ratio,
                           sine, cosine);
    }

    static std::string sphere(double radius, const OdGeVector3d& pole = kZAxis, const OdGeVector3d& reference = kXAxis)
    {
        return fmt::format("sphere-surface $-1 0 0 0 {} {} {} forward_v I I I I", radius, xyz(reference), xyz(pole));
    }

    static std::string torus(double major, double minor, const OdGeVector3d& reference = kXAxis)
    {
        return fmt::format("torus-surface $-1 0 0 0 0 0 1 {} {} {} forward_v I I I I", major, minor, xyz(reference));
    }

    /// Without a curve when `curve` is empty.
    Use edge(const std::string& curve, const OdGePoint3d& from, const OdGePoint3d& to)
    {
        // Adds a new edge at each call, even between the same points. To share a curved edge
        // between faces, keep the returned use and pass it, or its negation, again.
        edges_.push_back({curve, vertex(from), vertex(to)});
        return {edges_.size() - 1};
    }

    /// The same edge when it is asked for again, in either direction.
    Use line(const OdGePoint3d& from, const OdGePoint3d& to)
    {
        const std::size_t start = vertex(from), end = vertex(to);
        // The smaller vertex number comes first in the key, so both directions find one entry, and
        // the value is the index that `edge` is about to fill. A line made from a to b and asked
        // for from b to a gives the same edge with `reversed` set.
        const auto [known, isNew] = lines_.try_emplace(std::minmax(start, end), edges_.size());
        if (isNew)
            edge(fmt::format("straight-curve $-1 {} {} I I", xyz(from), xyz((to - from).normal())), from, to);
        return {known->second, edges_[known->second].start != start};
    }

    /// Counter-clockwise about `normal`, with `from` on the major axis.
    Use arc(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGePoint3d& from, const OdGePoint3d& to,
            double ratio = 1)
    {
        return edge(
            fmt::format("ellipse-curve $-1 {} {} {} {} I I", xyz(center), xyz(normal), xyz(from - center), ratio), from,
            to);
    }

    Use circle(const OdGePoint3d& center, const OdGeVector3d& major, const OdGeVector3d& normal = kZAxis,
               double ratio = 1)
    {
        // Start and end fall on one vertex, so the edge goes all the way round.
        return arc(center, normal, center + major, center + major, ratio);
    }

    Loop polygon(const std::vector<OdGePoint3d>& corners)
    {
        Loop loop;
        for (std::size_t i = 0; i < corners.size(); ++i)
            loop.push_back(line(corners[i], corners[(i + 1) % corners.size()]));
        return loop;
    }

    SatBody& face(const std::string& surface, std::vector<Loop> loops = {}, bool reversed = false)
    {
        faces_.push_back({surface, std::move(loops), reversed});
        return *this;
    }

    std::size_t faceCount() const { return faces_.size(); }

    /// `transform` is the nine entries of the axes, the translation and the scale.
    std::string text(const std::string& transform = {}) const
    {
        // Body, lump and shell have the fixed numbers 0, 1 and 2, which other records use. Body
        // and shell stay blank until the transform and the first face have their numbers.
        Records records{"", "lump $-1 $-1 $2 $0", ""};
        const int placement =
            transform.empty() ? -1 : add(records, "transform $-1 " + transform + " rotate no_reflect no_shear");
        records[0] = fmt::format("body $-1 $1 $-1 ${}", placement);

        std::vector<std::vector<CoEdge>> coedgesOf(edges_.size());
        int next = -1;
        // Runs backwards because a face names the one after it, whose number must be known by
        // then. The last face gets -1, the null reference, and `next` ends up as the first face.
        for (auto face = faces_.rbegin(); face != faces_.rend(); ++face)
            next = addFace(records, *face, next, coedgesOf);
        records[2] = fmt::format("shell $-1 $-1 $-1 ${} $-1 $1", next);
        // Has to follow the faces: a coedge names its partner, which may belong to a face added
        // later.
        addEdges(records, coedgesOf);

        std::string all = "400 0 1 0\n4 test 8 ACIS 4.0 24 Mon Jan  1 00:00:00 2001\n1 1e-06 1e-10\n";
        for (const std::string& record : records)
            all += record + " #\n";
        return all + "End-of-ACIS-data\n";
    }

private:
    using Records = std::vector<std::string>;
    struct Edge {
        std::string curve;
        std::size_t start, end;
    };
    struct Face {
        std::string surface;
        std::vector<Loop> loops;
        bool reversed;
    };
    // All but `use` are record numbers. The record at `index` is only reserved at first and gets
    // its text once the edges are written.
    struct CoEdge {
        int index, next, previous, loop;
        Use use;
    };

    static const char* sense(bool reversed) { return reversed ? "reversed" : "forward"; }

    static int add(Records& records, std::string record = {})
    {
        records.push_back(std::move(record));
        return int(records.size()) - 1;
    }

    std::size_t vertex(const OdGePoint3d& p)
    {
        // Coordinates that round to the same billionth share a vertex, as x = 0 and x = 1e-12 do,
        // and the first point is the one written. -0 and 0 compare equal, so they make no second
        // vertex.
        const std::array key{std::round(p.x * 1e9), std::round(p.y * 1e9), std::round(p.z * 1e9)};
        const auto [known, isNew] = vertexAt_.try_emplace(key, points_.size());
        if (isNew)
            points_.push_back(p);
        return known->second;
    }

    static int addFace(Records& records, const Face& face, int nextFace, std::vector<std::vector<CoEdge>>& coedgesOf)
    {
        const int index = add(records);
        int loop = -1;
        for (auto uses = face.loops.rbegin(); uses != face.loops.rend(); ++uses) {
            // The arguments are worked out before the record is added: `loop` is still the loop
            // that follows this one, and the size plus 1 is the number of this loop's first
            // coedge. A loop therefore needs at least one use.
            loop = add(records, fmt::format("loop $-1 ${} ${} ${}", loop, records.size() + 1, index));
            const int count = int(uses->size());
            // The coedges follow their loop without a gap: a loop at 4 with four of them has 5 to
            // 8. The next of 8 is 5 + 4 % 4 = 5, and the previous of 5 is 5 + 3 % 4 = 8. Adding
            // `count` keeps the modulo from going negative at i = 0.
            for (int i = 0; i < count; ++i)
                coedgesOf[(*uses)[i].edge].push_back(
                    {add(records), loop + 1 + (i + 1) % count, loop + 1 + (i + count - 1) % count, loop, (*uses)[i]});
        }
        const int surface = add(records, face.surface);
        records[index] =
            fmt::format("face $-1 ${} ${} $2 $-1 ${} {} single", nextFace, loop, surface, sense(face.reversed));
        return index;
    }

    void addEdges(Records& records, const std::vector<std::vector<CoEdge>>& coedgesOf) const
    {
        // Leads from the number of a point to the record of its vertex. The point's record comes
        // first because the vertex names it.
        std::vector<int> vertices;
        for (const OdGePoint3d& point : points_)
            vertices.push_back(
                add(records, fmt::format("vertex $-1 $-1 ${}", add(records, "point $-1 " + xyz(point)))));
        for (std::size_t e = 0; e < edges_.size(); ++e) {
            const std::vector<CoEdge>& ring = coedgesOf[e];
            const int curve = edges_[e].curve.empty() ? -1 : add(records, edges_[e].curve);
            const int edge =
                add(records, fmt::format("edge $-1 ${} ${} ${} ${} forward", vertices[edges_[e].start],
                                         vertices[edges_[e].end], ring.empty() ? -1 : ring[0].index, curve));
            for (std::size_t i = 0; i < ring.size(); ++i) {
                const auto& [index, next, previous, loop, use] = ring[i];
                const int pcurve = use.pcurve.empty() ? -1 : add(records, use.pcurve);
                // The partners form a ring: two uses name each other, and a single use names
                // itself.
                records[index] =
                    fmt::format("coedge $-1 ${} ${} ${} ${} {} ${} ${}", next, previous,
                                ring[(i + 1) % ring.size()].index, edge, sense(use.reversed), loop, pcurve);
            }
        }
    }

    std::vector<OdGePoint3d> points_;
    std::map<std::array<double, 3>, std::size_t> vertexAt_;
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> lines_;
    std::vector<Edge> edges_;
    std::vector<Face> faces_;
};

/// From the origin to (x, y, z), with an upright through hole at each centre.
inline SatBody plate(double x, double y, double z, const std::vector<OdGePoint2d>& holes = {}, double radius = 0,
                     bool holesAreReversedFaces = false)
{
    SatBody body;
    const std::vector<OdGePoint3d> low{{0, 0, 0}, {x, 0, 0}, {x, y, 0}, {0, y, 0}};
    const OdGeVector3d up{0, 0, z};
    // `low` runs counter-clockwise seen from above, so the bottom, whose normal points down, takes
    // it reversed.
    std::vector<SatBody::Loop> bottom{body.polygon({low.rbegin(), low.rend()})};
    std::vector<SatBody::Loop> top{body.polygon({low[0] + up, low[1] + up, low[2] + up, low[3] + up})};
    for (std::size_t i = 0; i < low.size(); ++i) {
        const OdGePoint3d &a = low[i], &b = low[(i + 1) % low.size()];
        // The normal points out of the plate: for the side from (0, 0) to (2, 0) at height 4, (2,
        // 0, 0) x (0, 0, 4) = (0, -8, 0), which gives -y.
        body.face(SatBody::plane(a, (b - a).crossProduct(up).normal()), {body.polygon({a, b, b + up, a + up})});
    }
    for (const OdGePoint2d& hole : holes) {
        const OdGePoint3d center = toPoint3d(hole);
        // Both circles run counter-clockwise about z, but a hole must run clockwise about its
        // face's normal. So the bottom takes its circle as it is, the top takes it turned, and the
        // wall uses each the other way round.
        const SatBody::Use lower = body.circle(center, kXAxis * radius),
                           upper = body.circle(center + up, kXAxis * radius);
        bottom.push_back({lower});
        top.push_back({-upper});
        // Either the surface itself points at the hole's axis, or it points away and the face is
        // reversed; the face's normal comes out the same.
        body.face(SatBody::cone(center, kXAxis * radius, 0, holesAreReversedFaces ? 1 : -1), {{-lower}, {upper}},
                  holesAreReversedFaces);
    }
    body.face(SatBody::plane({}, -kZAxis), bottom).face(SatBody::plane(low[0] + up, kZAxis), top);
    return body;
}

/// Closes the wall, which is given as its surface, of a solid that stands on the unit circle and is 2 high.
inline SatBody capped(const std::string& wall, bool wallIsReversed = false, bool hasSlit = false)
{
    SatBody body;
    const SatBody::Use lower = body.circle({}, kXAxis), upper = body.circle({0, 0, 2}, kXAxis);
    std::vector<SatBody::Loop> loops{{lower}, {-upper}};
    // Joins both rims into one loop: round the bottom, up, back round the top and down. Both lines
    // are the same edge, used once in each direction.
    if (hasSlit)
        loops = {{lower, body.line({1, 0, 0}, {1, 0, 2}), -upper, body.line({1, 0, 2}, {1, 0, 0})}};
    body.face(wall, loops, wallIsReversed);
    return body.face(SatBody::plane({}, -kZAxis), {{-lower}}).face(SatBody::plane({0, 0, 2}, kZAxis), {{upper}});
}

inline SatBody cylinder()
{
    return capped(SatBody::cone({}, kXAxis));
}

/// On an ellipse of major radius 1, with its apex at the height 2 or -2; with `facing` -1 it is a pit.
inline SatBody pointedCone(double apexHeight = 2, double facing = 1, double ratio = 1)
{
    SatBody body;
    // The slant is the length for a radius of 1 and a height of 2, so heights other than 2 and -2
    // do not fit it.
    const double side = std::copysign(1, apexHeight), slant = std::sqrt(5);
    const SatBody::Use rim = body.circle({}, kXAxis, kZAxis * (side * facing), ratio);
    const OdGePoint3d apex{0, 0, apexHeight};
    // Sine over cosine is the change of radius per unit of height, here -side / 2. With the apex
    // at 2 the radius there is 1 - 2 / 2 = 0. A `facing` of -1 flips both signs, which turns the
    // normal and keeps the shape. The apex is a loop of its own, made of an edge without a curve.
    body.face(SatBody::cone({}, kXAxis, -side * facing / slant, 2 * facing / slant, ratio),
              {{rim}, {body.edge({}, apex, apex)}});
    return body.face(SatBody::plane({}, kZAxis * (-side * facing)), {{-rim}});
}

/// `text` of `SatBody` with its record of that number replaced, which is given without its end mark.
inline std::string withRecord(const std::string& text, int index, const std::string& record)
{
    std::size_t at = 0;
    // Passes the three header lines and the records before the wanted one: record 2 starts after
    // five line ends. The record must exist in the text.
    for (int line = 0; line < index + 3; ++line)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + record + " #" + text.substr(text.find('\n', at));
}

/// The bodies of several texts of `SatBody` in one text, in their order.
inline std::string joinBodies(const std::vector<std::string>& texts)
{
    std::string header, records;
    int offset = 0;
    for (const std::string& text : texts) {
        std::istringstream lines(text);
        std::string line;
        header.clear();
        for (int i = 0; i < 3 && std::getline(lines, line); ++i)
            header += line + "\n";
        int count = 0;
        while (std::getline(lines, line) && line != "End-of-ACIS-data") {
            // Does not match the null reference `$-1`, which has to stay as it is.
            static const std::regex reference(R"(\$(\d+))");
            std::string shifted;
            auto last = line.cbegin();
            for (std::sregex_iterator it(line.begin(), line.end(), reference), end; it != end; ++it) {
                shifted.append(last, (*it)[0].first);
                // With 20 records in the texts before, `$2` becomes `$22`.
                shifted += "$" + std::to_string(std::stoi((*it)[1]) + offset);
                last = (*it)[0].second;
            }
            records += shifted.append(last, line.cend()) + "\n";
            ++count;
        }
        offset += count;
    }
    return header + records + "End-of-ACIS-data\n";
}

} // namespace zkx::test
