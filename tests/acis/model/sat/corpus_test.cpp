#include "acis/io/read_file.h"
#include "acis/io/subtypes/intcurves.h"
#include "acis/io/subtypes/spline_surface.h"
#include "acis/io/write_file.h"
#include "acis/model/sat/sat_parser.h"
#include "acis/model/sat/surface_records.h"
#include "tests/acis/io/corpus.h"

#include <gmock/gmock.h>

#include <set>

namespace zkx::sat {
namespace {

using ACIS::AcisCorpus;

struct Counts {
    std::size_t bodies = 0, faces = 0, edges = 0, vertices = 0;

    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& c)
    {
        return out << c.bodies << " bodies, " << c.faces << " faces, " << c.edges << " edges, " << c.vertices
                   << " vertices";
    }
};

/// The farthest that a vertex lies from the curves of its edges and the surfaces of its faces.
struct Misfit {
    double distance = 0;
    std::string where;

    void take(double d, const acis_Entity& vertex, const std::string& what)
    {
        if (!(d <= distance)) {
            distance = std::isnan(d) ? HUGE_VAL : d;
            where = "vertex " + std::to_string(vertex.index) + " off " + what;
        }
    }
};

double distanceToCurve(const acis_Curve& curve, const aPoint& p)
{
    const std::optional<aPoint> on = curve.getPointAt(curve.getParameterOf(p));
    return on ? (*on - p).length() : HUGE_VAL;
}

double distanceToSurface(const acis_Surface& surface, const aPoint& p)
{
    std::optional<aPoint> on = surface.project(p);
    if (!on) {
        const std::optional<SurfaceParameters> uv = surface.getParametersOf(p);
        on = uv ? surface.getPointAt(uv->u, uv->v) : std::nullopt;
    }
    return on ? (*on - p).length() : HUGE_VAL;
}

/// Whether the library finds the nearest point of the surface: it does not on elliptic cones and cylinders.
bool measurable(const acis_Surface& surface)
{
    const c_Surface* library = surface.getLibrarySurface();
    return library && library->className() != c_EllCone::kClassName &&
           library->className() != c_EllCylinder::kClassName;
}

/// The records of rewritten text, which has one record on each line that ends in "#".
std::vector<std::string_view> recordsOf(std::string_view text)
{
    std::vector<std::string_view> records;
    for (auto end = text.find("#\r\n"); end != std::string_view::npos; end = text.find("#\r\n")) {
        records.push_back(text.substr(0, end));
        text.remove_prefix(end + 3);
    }
    return records;
}

/// The records that the data itself marks as bad geometry, by an attribute whose fourth pointer is its owner.
std::set<int> flaggedIllegal(std::string_view text)
{
    std::set<int> owners;
    for (const std::string_view record : recordsOf(text)) {
        if (!record.starts_with("illegal_geometry"))
            continue;
        std::size_t at = 0;
        for (int pointer = 0; pointer < 4; ++pointer)
            at = record.find('$', at) + 1;
        owners.insert(std::stoi(std::string(record.substr(at))));
    }
    return owners;
}

/// Walks each body down to its vertices, and measures each vertex against the curves and surfaces that pass through
/// it. Vertices of edges that the data marks as bad, and surfaces that the library does not project onto, are not
/// measured.
class Walk {
public:
    Walk(const satParser& parser, const std::set<int>& illegal)
    {
        for (const acis_Body* body : parser.bodies()) {
            ++counts.bodies;
            for (const acis_Lump* lump = body->lump; lump; lump = lump->next)
                for (const acis_Shell* shell = lump->shell; shell; shell = shell->next) {
                    for (const acis_Face* face = shell->face; face; face = face->next) {
                        faces_.insert(face);
                        for (const acis_Loop* loop = face->loop; loop; loop = loop->next)
                            ring(loop->coedge, face->surface);
                    }
                    wires(shell->wire);
                }
            wires(body->wire);
        }
        counts.faces = faces_.size();
        counts.edges = edges_.size();
        counts.vertices = vertices_.size();

        std::set<const acis_Vertex*> badVertices;
        for (const Use& use : uses_)
            if (illegal.contains(use.edge->index))
                badVertices.insert(use.vertex);
        for (const auto& [vertex, edge, surface] : uses_) {
            if (badVertices.contains(vertex))
                continue;
            const aPoint p = vertex->getPoint();
            if (edge->curve)
                misfit.take(distanceToCurve(*edge->curve, p), *vertex,
                            "the " + std::string(edge->curve->typeName()) + " of edge " + std::to_string(edge->index));
            if (surface && measurable(*surface))
                misfit.take(distanceToSurface(*surface, p), *vertex,
                            "the " + std::string(surface->typeName()) + " " + std::to_string(surface->index));
        }
    }

    Counts counts;
    Misfit misfit;

private:
    /// A vertex at an end of an edge, which bounds a face on the surface, or a wire.
    struct Use {
        const acis_Vertex* vertex;
        const acis_Edge* edge;
        const acis_Surface* surface;
    };

    void wires(const acis_Wire* first)
    {
        for (const acis_Wire* wire = first; wire; wire = wire->next)
            ring(wire->coedge, nullptr);
    }

    void ring(const acis_CoEdge* first, const acis_Surface* surface)
    {
        for (const acis_CoEdge* coedge = first; coedge; coedge = coedge->next == first ? nullptr : coedge->next) {
            const acis_Edge* edge = coedge->edge;
            if (!edge)
                continue;
            edges_.insert(edge);
            for (const acis_Vertex* vertex : {edge->start, edge->end}) {
                if (!vertex)
                    continue;
                vertices_.insert(vertex);
                uses_.push_back({vertex, edge, surface});
            }
        }
    }

    std::set<const acis_Entity*> faces_, edges_, vertices_;
    std::vector<Use> uses_;
};

/// The text that this parser is given in a version: the file itself when it is text of that version, else the
/// reader-writer's rewrite of it as such. Drawings hand it version 400, or 700 for models of version 500 and later.
std::string asText(ACIS::File& file, const AcisCorpus::Facts& facts, const std::string& bytes, int version)
{
    if (facts.form == "SAT" && facts.version == version)
        return bytes;
    return ACIS::writeAcisFile(file, {ACIS::SaveForm::Text, version});
}

/// The tolerance that the data was fitted to: the largest that its tolerant records and the approximations of its
/// procedural curves and surfaces give, and no less than the parser's point tolerance.
double fitTolerance(const ACIS::File& file, std::string_view text)
{
    double tolerance = 1e-6;
    for (const std::string_view tolerant : {"tvertex-vertex", "tedge-edge"}) {
        for (auto at = text.find(tolerant); at != std::string_view::npos; at = text.find(tolerant, at + 1)) {
            const auto end = text.find('#', at);
            const auto start = text.rfind(' ', text.find_last_not_of(' ', end - 1)) + 1;
            tolerance = std::max(tolerance, std::stod(std::string(text.substr(start, end - start))));
        }
    }
    for (std::size_t number = 0; number < file.subtypeCount(); ++number) {
        const ACIS::SUBTYPE_OBJECT* subtype = file.findSubtypeByIndex(static_cast<std::int32_t>(number));
        if (const auto* surface = dynamic_cast<const ACIS::Spl_sur*>(subtype))
            tolerance = std::max(tolerance, surface->fitTolerance);
        else if (const auto* curve = dynamic_cast<const ACIS::Int_cur*>(subtype))
            tolerance = std::max(tolerance, curve->fitTolerance);
    }
    return tolerance;
}

TEST(Corpus, EverySolidParsesToItsTopologyWithItsVerticesOnTheirGeometryAsTextOfEitherVersionThatDrawingsUse)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    if (!corpus.exists())
        GTEST_SKIP() << "no ACIS corpus beside the repository";

    for (const AcisCorpus::Facts& facts : corpus.files()) {
        if (!AcisCorpus::understood(facts))
            continue;
        SCOPED_TRACE(facts.name);
        const std::string bytes = corpus.bytes(facts);
        const ACIS::ReadResult read = ACIS::readAcisFile(bytes);
        ASSERT_NE(read.file, nullptr) << read.failure;
        for (const int version : {400, 700}) {
            SCOPED_TRACE(version);
            const std::string text = asText(*read.file, facts, bytes, version);
            satParser parser(text);
            testing::internal::CaptureStderr();
            const ParseResult result = parser.parse();
            const std::string diagnostics = testing::internal::GetCapturedStderr();
            ASSERT_EQ(result, ParseResult::read) << diagnostics;
            EXPECT_EQ(diagnostics, "");

            const Walk walk(parser, flaggedIllegal(text));
            EXPECT_EQ(walk.counts, (Counts{facts.bodies, facts.faces, facts.edges, facts.vertices}));
            EXPECT_LE(walk.misfit.distance, fitTolerance(*read.file, text)) << walk.misfit.where;
        }
    }
}

} // namespace
} // namespace zkx::sat
