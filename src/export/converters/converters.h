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

/// One converter for each class of entity that a list may hold. It makes one entity or more through `list`, or raises
/// an OdError whose detail tells the user why it can't. Where the document holds what no entity stands for, it makes
/// none and says nothing. The source has a unit normal, and is the converter's to use up.
namespace zkx {

void convertEntity(const DocLine& source, EntityList& list);
void convertEntity(const DocPoint& source, EntityList& list);
void convertEntity(const DocFace& source, EntityList& list);

/// These five are followed by a hatch when they are filled.
void convertEntity(const DocArc& source, EntityList& list);
void convertEntity(const DocCircle& source, EntityList& list);
void convertEntity(DocEllipse& source, EntityList& list);
void convertEntity(const DocRect& source, EntityList& list);
/// Nothing for a polyline without vertices.
void convertEntity(const DocPolyline& source, EntityList& list);

void convertEntity(const DocHatch& source, EntityList& list);
void convertEntity(const DocText& source, EntityList& list);
void convertEntity(const DocAttribDef& source, EntityList& list);
void convertEntity(const DocInsert& source, EntityList& list);
/// Nothing for a kind that is neither rotated, aligned, diametric, radial nor angular.
void convertEntity(const DocDimension& source, EntityList& list);
void convertEntity(DocImage& source, EntityList& list);
/// Nothing for a viewport that is not on a sheet.
void convertEntity(const DocViewport& source, EntityList& list);

/// A mesh that a drawing's 16-bit numbers can't count becomes several.
void convertEntity(const DocPolyface& source, EntityList& list);

} // namespace zkx
