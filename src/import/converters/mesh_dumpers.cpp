/*
 * Converts both kinds of mesh into one form: a list of vertices and a flat list of numbers in
 * which each face is its corner numbers followed by a color. Corner numbers count the vertices
 * from 1. A polyface mesh brings its own face records, while the faces of a polygon mesh are built
 * from its grid size, which needs the vertices to be in place first.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "model/doc_polyline.h"

#include <algorithm>

namespace zkx {
namespace {

void appendFaceRecord(DocPolyface& mesh, const OdDbFaceRecord& face, OdCmColor meshColor)
{
    // A corner of 0 means unused and repeats the one before it, so each face keeps the same count
    // of numbers: the triangle 1, 2, 3, 0 becomes 1, 2, 3, 3. Signs are kept.
    std::int32_t number = 0;
    for (const std::int16_t corner : face.corners) {
        if (corner != 0)
            number = corner;
        mesh.faces.push_back(number);
    }
    // A face without a color of its own takes the mesh's.
    mesh.faces.push_back(
        exchangeSpecialIndices(static_cast<std::uint16_t>(face.color.value_or(meshColor).colorIndex())));
}

/// Makes the faces of a polygon mesh, whose vertices are a grid, row by row. A damaged one has fewer vertices than its
/// size says, and gets only the faces that they allow.
class GridFaces {
public:
    GridFaces(const OdDbPolygonMesh& source, DocPolyface& mesh)
        : source_(source), mesh_(mesh), lastRow_(source.mSize() - 1), lastColumn_(source.nSize() - 1)
    {
    }

    void appendAll()
    {
        // The grid is stored by rows, so once a row has no first vertex, no later row can have
        // any.
        for (int row = 0; row < lastRow_ && isVertex(numberAt(row + 1, 0)); ++row)
            appendRow(row);
        // The cell between the last row and column and the first ones belongs to neither closing
        // strip. With it, a 3 by 3 mesh closed both ways has 9 faces; an open one has 4.
        if (source_.isMClosed() && source_.isNClosed() && lastRow_ > 0 && lastColumn_ > 0)
            appendCell(lastRow_, 0, lastColumn_, 0);
    }

private:
    void appendRow(int row)
    {
        for (int column = 0; column < lastColumn_; ++column) {
            appendCell(row, row + 1, column, column + 1);
            // The strip that joins the last row to the first is made during the last pass, next to
            // the cells of the same column.
            if (source_.isMClosed() && row + 1 == lastRow_)
                appendCell(lastRow_, 0, column, column + 1);
        }
        if (source_.isNClosed())
            appendCell(row, row + 1, lastColumn_, 0);
    }

    void appendCell(int row, int nextRow, int column, int nextColumn)
    {
        // The corners go around the cell; taken row by row, they would make a quad that crosses
        // itself.
        const std::array corners{numberAt(row, column), numberAt(row, nextColumn), numberAt(nextRow, nextColumn),
                                 numberAt(nextRow, column)};
        if (std::ranges::all_of(corners, [&](std::int32_t number) { return isVertex(number); })) {
            mesh_.faces.insert(mesh_.faces.end(), corners.begin(), corners.end());
            mesh_.faces.push_back(ColorWord::kByBlockIndex);
        }
    }

    // With 4 columns, row 1 and column 2 give 4 * 1 + 2 + 1 = 7.
    std::int32_t numberAt(int row, int column) const { return source_.nSize() * row + column + 1; }
    bool isVertex(std::int32_t number) const { return number >= 1 && number <= std::ssize(mesh_.vertices); }

    const OdDbPolygonMesh& source_;
    DocPolyface& mesh_;
    int lastRow_;
    int lastColumn_;
};

} // namespace

void OdDbPolyFaceMesh_Dumper::convert(const OdDbPolyFaceMesh& source, ImportContext& context) const
{
    auto mesh = startEntity<DocPolyface>(source, context);
    mesh.vertices.reserve(source.vertices().size());
    for (const OdDbPolyFaceMeshVertex& vertex : source.vertices())
        mesh.vertices.push_back(toDoc(vertex.position));
    mesh.faces.reserve(source.faces().size() * DocPolyface::kNumbersPerFace);
    for (const OdDbFaceRecord& face : source.faces())
        appendFaceRecord(mesh, face, source.color());
    context.store(mesh);
}

void OdDbPolygonMesh_Dumper::convert(const OdDbPolygonMesh& source, ImportContext& context) const
{
    auto mesh = startEntity<DocPolyface>(source, context);
    // Face numbers end at the product of the two sizes, so points after that many belong to no
    // face.
    for (const OdGePoint3d& point : source.gridThenFitPoints())
        mesh.vertices.push_back(toDoc(point));
    GridFaces(source, mesh).appendAll();
    context.store(mesh);
}

} // namespace zkx
