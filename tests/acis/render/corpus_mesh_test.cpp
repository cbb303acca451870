#include "acis/io/read_file.h"
#include "acis/io/write_file.h"
#include "acis/render/brep/handles.h"
#include "acis/render/brep/traversers.h"
#include "tests/acis/io/corpus.h"
#include "tests/acis/render/drawn_body.h"

namespace zkx::test {
namespace {

using ACIS::AcisCorpus;

/// The solid of a file of the corpus as the modeler hands it to the parser, as text of version 700, with the splines
/// that approximate its blends; nothing when the corpus is not beside the repository.
std::optional<std::string> corpusSolid(const std::string& name)
{
    const AcisCorpus& corpus = AcisCorpus::get();
    const auto file = std::ranges::find(corpus.files(), name, &AcisCorpus::Facts::name);
    if (file == corpus.files().end())
        return std::nullopt;
    const ACIS::ReadResult read = ACIS::readAcisFile(corpus.bytes(*file));
    EXPECT_NE(read.file, nullptr) << read.failure;
    if (!read.file)
        return std::nullopt;
    return ACIS::writeAcisFile(*read.file, {ACIS::SaveForm::Text, 700});
}

bool touchesEdge(const OdBrFace& face, int edgeRecord)
{
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face))
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop))
            if (coedge.getEdge().recordIndex() == edgeRecord)
                return true;
    return false;
}

/// The number of open sides of each face that is drawn, with the face: every face but `undrawn`, in the body's
/// order, each a shell of the mesh.
std::vector<std::pair<OdBrFace, int>> openSidesOfDrawnFaces(const DrawnBody& body, const WeldedMesh& mesh, int undrawn)
{
    const std::vector<int> open = mesh.openSidesOfShells();
    std::vector<std::pair<OdBrFace, int>> faces;
    for (const OdBrFace& face : OdBrBrepFaceTraverser(body.brep))
        if (face.recordIndex() != undrawn) {
            EXPECT_LT(faces.size(), open.size()) << "every face but the one without a surface is drawn";
            faces.emplace_back(face, faces.size() < open.size() ? open[faces.size()] : -1);
        }
    EXPECT_EQ(faces.size(), open.size());
    return faces;
}

TEST(CorpusMesh, TheFacesOfABlendedEdgeMeetOnTheSamePointsWhateverTheirTolerances)
{
    // Along edge 2650 a spline, whose samples lie a tiny step apart in its own parameters, meets a cylinder, on which
    // most of them repeat one another within its much coarser tolerance. Face 1735 has no surface and is not drawn.
    const std::optional<std::string> sat = corpusSolid("v700-blended-finger.sat");
    if (!sat)
        GTEST_SKIP() << "no ACIS corpus beside the repository";
    DrawnBody body(*sat);
    const WeldedMesh mesh(body.draw(kDrawShadedFaces));

    std::size_t blendFaces = 0;
    for (const auto& [face, open] : openSidesOfDrawnFaces(body, mesh, 1735))
        if (touchesEdge(face, 2650)) {
            ++blendFaces;
            EXPECT_EQ(open, 0) << "face " << face.recordIndex();
        }
    EXPECT_EQ(blendFaces, 2u);
}

bool bordersFace(const OdBrFace& face, int faceRecord)
{
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face))
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop))
            if (coedge.getNextAroundEdge().getLoop().getFace().recordIndex() == faceRecord)
                return true;
    return false;
}

/// Whether `point` lies at a vertex of the face or on the curve of one of its edges, within `tolerance`.
bool liesOnBorderOf(const OdBrFace& face, const OdGePoint3d& point, double tolerance)
{
    for (const OdBrLoop& loop : OdBrFaceLoopTraverser(face))
        for (const OdBrCoEdge& coedge : OdBrLoopCoEdgeTraverser(loop)) {
            const OdBrEdge edge = coedge.getEdge();
            for (const OdBrVertex& end : {edge.getVertex1(), edge.getVertex2()})
                if (OdGePoint3d vertex; end.getPoint(vertex) == OdBrResult::Ok && vertex.distanceTo(point) < tolerance)
                    return true;
            std::unique_ptr<OdGeCurve3d> curve;
            if (edge.getCurve(curve) == OdBrResult::Ok && curve &&
                curve->evalPoint(curve->paramOf(point)).distanceTo(point) < tolerance)
                return true;
        }
    return false;
}

TEST(CorpusMesh, TheBlendedFingerIsClosedButAlongTheFaceThatIsNotDrawn)
{
    // Many of its vertices are tolerant: the curves of their edges end apart from them, at some by more than a cell
    // of the grid of the faces round them. Face 1735 has no surface, and its neighbours are open along it. Near
    // vertex 1453, away from that face, the curve of edge 1168 leaves the surfaces of both its faces; one of them
    // takes the samples there onto the parameter point of the vertex, and so both must leave them out.
    const std::optional<std::string> sat = corpusSolid("v700-blended-finger.sat");
    if (!sat)
        GTEST_SKIP() << "no ACIS corpus beside the repository";
    DrawnBody body(*sat);
    const WeldedMesh mesh(body.draw(kDrawShadedFaces));

    OdBrFace undrawn;
    for (const OdBrFace& face : OdBrBrepFaceTraverser(body.brep))
        if (face.recordIndex() == 1735)
            undrawn = face;
    ASSERT_FALSE(undrawn.isNull());
    const std::vector<std::pair<int, int>> odd = mesh.oddSides();
    EXPECT_FALSE(odd.empty());
    for (const auto& [a, b] : odd)
        for (const OdGePoint3d& end :
             {mesh.points[static_cast<std::size_t>(a)], mesh.points[static_cast<std::size_t>(b)]})
            EXPECT_TRUE(liesOnBorderOf(undrawn, end, 1e-6))
                << "a side that an odd number of triangles share ends at " << end.x << " " << end.y << " " << end.z;

    const auto drawnFaces = openSidesOfDrawnFaces(body, mesh, 1735);
    std::size_t away = 0;
    for (const auto& [face, open] : drawnFaces)
        if (!bordersFace(face, 1735)) {
            ++away;
            EXPECT_EQ(open, 0) << "face " << face.recordIndex();
        }
    EXPECT_EQ(away, drawnFaces.size() - 9);
}

} // namespace
} // namespace zkx::test
