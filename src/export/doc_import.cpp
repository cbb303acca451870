/*
 * Reads one entity object from the stream, converts it and hands the result to the entity list.
 * The type code picks a converter, which is at the same time the document object that it reads, so
 * one object is filled again and again for all entities of its class. Reading comes wholly before
 * converting, which lets a failed conversion cost one entity while the stream stays in step.
 */
#include "export/doc_import.h"

#include "export/converters/converters.h"

namespace zkx {
namespace {

/// The host's geometry takes any other normal for the plan's, while a drawing's readers scale it.
void makeUnitNormal(Point3d& extrusion)
{
    // A normal of (0, 0, 2) becomes (0, 0, 1); one without a direction becomes the z axis.
    const OdGeVector3d normal = toKitVector(extrusion).normalOr(kZAxis);
    extrusion = {normal.x, normal.y, normal.z};
}

} // namespace

template <class Doc> OdDbEntityPtr DocImportOf<Doc>::readAndAppend(EntityList& list, ExchangeArchive& archive)
{
    // The object still holds the entity read before it, whose values would otherwise show through.
    this->Reset();
    this->Serialize(archive);

    Doc& source = *this;
    makeUnitNormal(source.extrusion);
    list.beginEntity();
    // The object's bytes are all consumed by now, so after an error the archive stands at the next
    // type code and the list can go on.
    try {
        convertEntity(source, list);
    } catch (const OdError& error) {
        list.context().dropped().add(error.detail().empty() ? error.what() : error.detail(), source.handleText);
        return {};
    }
    return list.appendMade(source.handleText);
}

// The template's body is visible only here, so each class needs its line. A new entity class also
// needs a converter member and a case below.
template class DocImportOf<DocArc>;
template class DocImportOf<DocAttribDef>;
template class DocImportOf<DocCircle>;
template class DocImportOf<DocInsert>;
template class DocImportOf<DocLine>;
template class DocImportOf<DocPolyline>;
template class DocImportOf<DocText>;
template class DocImportOf<DocEllipse>;
template class DocImportOf<DocRect>;
template class DocImportOf<DocImage>;
template class DocImportOf<DocDimension>;
template class DocImportOf<DocPoint>;
template class DocImportOf<DocFace>;
template class DocImportOf<DocPolyface>;
template class DocImportOf<DocHatch>;
template class DocImportOf<DocViewport>;

// The answer points into this object and lives no longer than it does. Codes come straight from
// the stream, so values outside the enumeration are possible and end in the default.
DocImport* DocImports::find(DocType type)
{
    switch (type) {
        using enum DocType;
    case Arc: return &arc_;
    case AttribDef: return &attribDef_;
    case Circle: return &circle_;
    case Insert: return &insert_;
    case Line: return &line_;
    case Polyline: return &polyline_;
    case Text: return &text_;
    case Ellipse: return &ellipse_;
    case Rect: return &rect_;
    case Image: return &image_;
    case Dimension: return &dimension_;
    case Point: return &point_;
    case Face: return &face_;
    case Polyface: return &polyface_;
    case Hatch: return &hatch_;
    case Viewport: return &viewport_;
    default: return nullptr;
    }
}

} // namespace zkx
