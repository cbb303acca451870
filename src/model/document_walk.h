#pragma once

#include "model/doc_block.h"
#include "model/doc_dimension.h"
#include "model/doc_figures.h"
#include "model/doc_hatch.h"
#include "model/doc_header.h"
#include "model/doc_image.h"
#include "model/doc_layer.h"
#include "model/doc_layout.h"
#include "model/doc_light.h"
#include "model/doc_polyline.h"
#include "model/doc_text.h"

#include <string_view>
#include <variant>

namespace zkx {

/// The classes that an entity list may hold.
using AnyDocEntity =
    std::variant<DocArc, DocAttribDef, DocCircle, DocInsert, DocLine, DocPolyline, DocText, DocEllipse, DocRect,
                 DocImage, DocDimension, DocPoint, DocFace, DocPolyface, DocHatch, DocViewport>;

/// The fields that all of them share.
const DocEntity& commonFieldsOf(const AnyDocEntity& entity);

/// Receives the records of a stream, in the order declared here. The header lives until the walk ends; any other
/// record only for its call, which may move from it.
class DocumentVisitor {
public:
    virtual ~DocumentVisitor() = default;

    virtual void onHeader(const DocHeader&) {}
    virtual void onBlockName(DocBlockName&) {}
    virtual void onLayer(DocLayer&) {}
    virtual void onTextStyle(DocTextStyle&) {}
    virtual void onDimStyle(DocDimStyle&) {}
    virtual void onBlock(DocBlock&) {}
    virtual void onModelLayout(DocLayout&) {}
    virtual void onLights(DocLightList&) {}
    virtual void onPaperLayout(DocLayout&) {}

    /// "Model" where the stream names none.
    virtual void onActiveLayout(std::string_view /*name*/) {}

    /// Not called when the stream ends before the seed, as it may.
    virtual void onHandleSeed(const DocHandle&) {}

    /// The entity list that follows each layout, and each block that is not an external reference.
    virtual void onEntity(AnyDocEntity&) {}
    virtual void onEndOfEntities() {}
};

/// Reads a whole exchange document from a loading archive.
/// Raises ArchiveError when the stream is cut short, or when an entity list holds a type code that it may not.
void walkDocument(ExchangeArchive& archive, DocumentVisitor& visitor);

} // namespace zkx
