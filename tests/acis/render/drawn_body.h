/*
 * Parses SAT text, draws it through the renderer into recorded geometry, and welds the recorded
 * shells into one mesh whose closedness, area and volume tests can ask for. Welding gives nearby
 * points one number, and each side then lists the triangles that use it; the questions about open
 * sides and the volume rest on those lists.
 */
#pragma once

#include "acis/render/brep/handles.h"
#include "acis/render/renderer.h"
#include "tests/acis/render/recorded_draw.h"
#include "tests/acis/render/sat_body.h"

#include <gtest/gtest.h>

#include <set>

namespace zkx::test {

/// A renderer with a body and settings.
struct DrawnBody {
    OdBrBrep brep;
    TessellationSettings settings;
    // Is given the addresses of the two members above; declared last, it is destroyed before them.
    OdAcisRendererImpl renderer;

    explicit DrawnBody(const std::string& sat)
    {
        brep.setFromSat(sat);
        renderer.setModel(&brep);
        renderer.setSettings(&settings);
    }

    RecordedGeometry draw(std::uint32_t flags)
    {
        RecordedWorldDraw draw;
        EXPECT_TRUE(renderer.draw(draw, flags));
        return draw.drawn;
    }
};

/// The shells welded into one mesh.
struct WeldedMesh {
    std::vector<OdGePoint3d> points;
    std::vector<std::array<int, 3>> triangles;
    std::vector<double> shellAreas;
    // Includes triangles that welding collapses and that `triangles` leaves out.
    double area = 0;

    explicit WeldedMesh(const RecordedGeometry& drawn)
    {
        std::map<std::array<double, 3>, int> numbers;
        const auto numberOf = [&](const OdGePoint3d& p) {
            // Cells are 1e-7 wide. The offset keeps round coordinates off a cell border: 0 and
            // -1e-9 both give 0, where without it they would give 0 and -1.
            const auto cell = [](double x) { return std::floor(x * 1e7 + 0.371); };
            const auto [known, isNew] = numbers.try_emplace({cell(p.x), cell(p.y), cell(p.z)}, int(points.size()));
            if (isNew)
                points.push_back(p);
            return known->second;
        };
        for (const RecordedGeometry::Shell& shell : drawn.shells) {
            shellAreas.push_back(0);
            for (const auto& [a, b, c] : shell.triangles) {
                shellAreas.back() += (b - a).crossProduct(c - a).length() / 2;
                add({numberOf(a), numberOf(b), numberOf(c)}, shellAreas.size() - 1);
            }
            area += shellAreas.back();
        }
    }
    explicit WeldedMesh(const SatBody& body) : WeldedMesh(DrawnBody(body.text()).draw(kDrawShadedFaces)) {}

    /// For each shell, the sides of its triangles that an odd number of triangles share.
    std::vector<int> openSidesOfShells() const
    {
        std::vector<int> open(shellAreas.size());
        for (const auto& [side, users] : users_) {
            if (users.size() % 2 == 0)
                continue;
            // A set, so that a shell counts an odd side once even if several of its triangles use
            // it.
            std::set<int> shells;
            for (const int triangle : users)
                shells.insert(shellOf_[static_cast<std::size_t>(triangle)]);
            for (const int shell : shells)
                ++open[static_cast<std::size_t>(shell)];
        }
        return open;
    }

    /// The sides, as the numbers of their two points, that an odd number of triangles share: open ones, and ones
    /// that three triangles use.
    std::vector<std::pair<int, int>> oddSides() const
    {
        std::vector<std::pair<int, int>> odd;
        for (const auto& [side, users] : users_)
            if (users.size() % 2 != 0)
                odd.push_back(side);
        return odd;
    }

    bool isClosed() const
    {
        // An empty mesh would pass all_of, so it is ruled out first.
        return !users_.empty() &&
               std::all_of(users_.begin(), users_.end(), [](const auto& side) { return side.second.size() % 2 == 0; });
    }

    /// Of the piece that holds the first triangle, once its winding has been made to agree.
    double volume() const
    {
        // Spreads from triangle 0 across shared sides, summing signed tetrahedra to the origin; an
        // empty mesh makes at(0) throw.
        std::map<int, std::array<int, 3>> wound{{0, triangles.at(0)}};
        double sum = 0;
        for (std::vector<int> pending{0}; !pending.empty();) {
            const auto [a, b, c] = wound[pending.back()];
            pending.pop_back();
            sum += points[a].asVector().crossProduct(points[b].asVector()).dotProduct(points[c].asVector()) / 6;
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
                for (int other : users_.at(std::minmax(from, to))) {
                    const auto& t = triangles[other];
                    // A neighbour must run the shared side the other way. Its third corner is the
                    // sum less the two known: {4, 7, 9} met from 4 to 7 becomes {7, 4, 9}.
                    // Triangles already wound are not queued again.
                    if (wound.try_emplace(other, std::array{to, from, t[0] + t[1] + t[2] - from - to}).second)
                        pending.push_back(other);
                }
            }
        }
        return std::abs(sum);
    }

private:
    void add(const std::array<int, 3>& triangle, std::size_t shell)
    {
        // A collapsed triangle such as {3, 3, 5} would add the side (3, 3) once, which would count
        // as open.
        if (std::set(triangle.begin(), triangle.end()).size() < 3)
            return;
        // Sorting the two numbers gives both directions one key. The size is this triangle's
        // number only until it is pushed below.
        for (int i = 0; i < 3; ++i)
            users_[std::minmax(triangle[i], triangle[(i + 1) % 3])].push_back(int(triangles.size()));
        triangles.push_back(triangle);
        shellOf_.push_back(int(shell));
    }

    std::map<std::pair<int, int>, std::vector<int>> users_;
    std::vector<int> shellOf_;
};

/// `text` with the first `from` replaced.
inline std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // If `from` does not occur, find gives npos and replace throws std::out_of_range, so a stale
    // pattern cannot pass unnoticed.
    return text.replace(text.find(from), from.size(), to);
}

} // namespace zkx::test
