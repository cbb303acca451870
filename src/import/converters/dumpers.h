/*
 * Declares the converters that ConverterContext attaches to the kit's classes. A call enters
 * through convertEntity, which DumperOf makes final: it counts a progress step, casts the entity
 * to the source class and hands it to the private convert. The classes whose entities store
 * nothing are aliases of EmptyDumper instead. A converter added here has no effect until it is
 * also in kAttachments, whose length must equal kConverterCount.
 */
#pragma once

#include "import/converters/entity_dumper.h"
#include "kit/db/visit.h"

/// The converter of each class of entity.
namespace zkx {

class OdDbLine_Dumper final : public DumperOf<OdDbLine_Dumper, OdDbLine> {
    // Private because it is reached through convertEntity. The cast made there holds as long as
    // the converter is attached to OdDbLine, the class it names as its source, and the same goes
    // for the converters below.
    void convert(const OdDbLine& source, ImportContext& context) const override;
};

class OdDbPoint_Dumper final : public DumperOf<OdDbPoint_Dumper, OdDbPoint> {
    void convert(const OdDbPoint& source, ImportContext& context) const override;
};

class OdDbCircle_Dumper final : public DumperOf<OdDbCircle_Dumper, OdDbCircle> {
    void convert(const OdDbCircle& source, ImportContext& context) const override;
};

// The kit derives arcs and circles side by side from its curve class, so neither converter would
// stand in for the other.
class OdDbArc_Dumper final : public DumperOf<OdDbArc_Dumper, OdDbArc> {
    void convert(const OdDbArc& source, ImportContext& context) const override;
};

class OdDbEllipse_Dumper final : public DumperOf<OdDbEllipse_Dumper, OdDbEllipse> {
    void convert(const OdDbEllipse& source, ImportContext& context) const override;
};

class OdDbFace_Dumper final : public DumperOf<OdDbFace_Dumper, OdDbFace> {
    void convert(const OdDbFace& source, ImportContext& context) const override;
};

class OdDbPolyline_Dumper final : public DumperOf<OdDbPolyline_Dumper, OdDbPolyline> {
    void convert(const OdDbPolyline& source, ImportContext& context) const override;
};

class OdDb2dPolyline_Dumper final : public DumperOf<OdDb2dPolyline_Dumper, OdDb2dPolyline> {
    void convert(const OdDb2dPolyline& source, ImportContext& context) const override;
};

class OdDb3dPolyline_Dumper final : public DumperOf<OdDb3dPolyline_Dumper, OdDb3dPolyline> {
    void convert(const OdDb3dPolyline& source, ImportContext& context) const override;
};

class OdDbSpline_Dumper final : public DumperOf<OdDbSpline_Dumper, OdDbSpline> {
    void convert(const OdDbSpline& source, ImportContext& context) const override;
};

class OdDbSolid_Dumper final : public DumperOf<OdDbSolid_Dumper, OdDbSolid> {
    void convert(const OdDbSolid& source, ImportContext& context) const override;
};

// A trace is no kind of OdDbSolid in the kit, so without this class it would fall to the base
// converter and not be stored.
class OdDbTrace_Dumper final : public DumperOf<OdDbTrace_Dumper, OdDbTrace> {
    void convert(const OdDbTrace& source, ImportContext& context) const override;
};

class OdDbPolyFaceMesh_Dumper final : public DumperOf<OdDbPolyFaceMesh_Dumper, OdDbPolyFaceMesh> {
    void convert(const OdDbPolyFaceMesh& source, ImportContext& context) const override;
};

class OdDbPolygonMesh_Dumper final : public DumperOf<OdDbPolygonMesh_Dumper, OdDbPolygonMesh> {
    void convert(const OdDbPolygonMesh& source, ImportContext& context) const override;
};

// Also serves classes derived from OdDbText that have no converter attached, such as
// OdDbAttribute.
class OdDbText_Dumper final : public DumperOf<OdDbText_Dumper, OdDbText> {
    void convert(const OdDbText& source, ImportContext& context) const override;
};

// Attribute definitions derive from OdDbText, so without this converter they would be taken for
// plain texts.
class OdDbAttributeDefinition_Dumper final : public DumperOf<OdDbAttributeDefinition_Dumper, OdDbAttributeDefinition> {
    void convert(const OdDbAttributeDefinition& source, ImportContext& context) const override;
};

// Multiple inserts derive from OdDbBlockReference but do not come here, because their own
// EmptyDumper is nearer.
class OdDbBlockReference_Dumper final : public DumperOf<OdDbBlockReference_Dumper, OdDbBlockReference> {
    void convert(const OdDbBlockReference& source, ImportContext& context) const override;
};

// One converter for all kinds of dimension: nothing is attached to the derived classes, so they
// inherit this one, and convert tells them apart.
class OdDbDimension_Dumper final : public DumperOf<OdDbDimension_Dumper, OdDbDimension> {
    void convert(const OdDbDimension& source, ImportContext& context) const override;
};

class OdDbHatch_Dumper final : public DumperOf<OdDbHatch_Dumper, OdDbHatch> {
    void convert(const OdDbHatch& source, ImportContext& context) const override;
};

class OdDbViewport_Dumper final : public DumperOf<OdDbViewport_Dumper, OdDbViewport> {
    void convert(const OdDbViewport& source, ImportContext& context) const override;
};

class OdDbRasterImage_Dumper final : public DumperOf<OdDbRasterImage_Dumper, OdDbRasterImage> {
    void convert(const OdDbRasterImage& source, ImportContext& context) const override;
};

using OdDbLeader_Dumper = EmptyDumper<OdDbLeader>;
using OdDbMText_Dumper = EmptyDumper<OdDbMText>;
using OdDbMInsertBlock_Dumper = EmptyDumper<OdDbMInsertBlock>;
using OdDb3dSolid_Dumper = EmptyDumper<OdDb3dSolid>;
using OdDbProxyEntity_Dumper = EmptyDumper<OdDbProxyEntity>;

} // namespace zkx
