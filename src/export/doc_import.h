#pragma once

#include "export/entity_list.h"
#include "model/doc_block.h"
#include "model/doc_dimension.h"
#include "model/doc_figures.h"
#include "model/doc_hatch.h"
#include "model/doc_image.h"
#include "model/doc_layout.h"
#include "model/doc_polyline.h"
#include "model/doc_text.h"

/// The converters of the entity lists: one class for each entity class of the document, which it extends by the one
/// operation that turns such an object of the stream into entities of the drawing. They add no field.
namespace zkx {

class DocImport {
public:
    virtual ~DocImport() = default;

    /// Called with the archive just after the object's type code. Restores the object's defaults, reads the object,
    /// makes its entities with the common properties, gives the first the object's handle and appends them to the
    /// list's block. Answers the first entity; null when the object stands for none, or could not be converted, which
    /// the list's dropped entities then tell. A stream cut short raises ArchiveError.
    virtual OdDbEntityPtr readAndAppend(EntityList& list, ExchangeArchive& archive) = 0;

protected:
    DocImport() = default;
    DocImport(const DocImport&) = default;
    DocImport& operator=(const DocImport&) = default;
};

/// The one way in which all of them convert.
template <class Doc> class DocImportOf : public Doc, public DocImport {
public:
    OdDbEntityPtr readAndAppend(EntityList& list, ExchangeArchive& archive) final;
};

class DocArcImport final : public DocImportOf<DocArc> {};
class DocAttribDefImport final : public DocImportOf<DocAttribDef> {};
class DocCircleImport final : public DocImportOf<DocCircle> {};
class DocInsertImport final : public DocImportOf<DocInsert> {};
class DocLineImport final : public DocImportOf<DocLine> {};
class DocPolylineImport final : public DocImportOf<DocPolyline> {};
class DocTextImport final : public DocImportOf<DocText> {};
class DocEllipseImport final : public DocImportOf<DocEllipse> {};
class DocRectImport final : public DocImportOf<DocRect> {};
class DocImageImport final : public DocImportOf<DocImage> {};
class DocDimensionImport final : public DocImportOf<DocDimension> {};
class DocPointImport final : public DocImportOf<DocPoint> {};
class DocFaceImport final : public DocImportOf<DocFace> {};
class DocPolyfaceImport final : public DocImportOf<DocPolyface> {};
class DocHatchImport final : public DocImportOf<DocHatch> {};
class DocViewportImport final : public DocImportOf<DocViewport> {};

/// One converter of each class, made once for a whole list.
class DocImports {
public:
    /// Null for a code that names no entity class.
    DocImport* find(DocType type);

private:
    DocArcImport arc_;
    DocAttribDefImport attribDef_;
    DocCircleImport circle_;
    DocInsertImport insert_;
    DocLineImport line_;
    DocPolylineImport polyline_;
    DocTextImport text_;
    DocEllipseImport ellipse_;
    DocRectImport rect_;
    DocImageImport image_;
    DocDimensionImport dimension_;
    DocPointImport point_;
    DocFaceImport face_;
    DocPolyfaceImport polyface_;
    DocHatchImport hatch_;
    DocViewportImport viewport_;
};

} // namespace zkx
