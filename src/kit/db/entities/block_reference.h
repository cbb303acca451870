#pragma once

#include "kit/db/entities/text.h"

namespace zkx {

/// The attributes of one reference. A copy holds copies of them.
struct OdDbAttributeList : std::vector<OdSmartPtr<OdDbAttribute>> {
    OdDbAttributeList() = default;
    OdDbAttributeList(const OdDbAttributeList& other);
    OdDbAttributeList& operator=(const OdDbAttributeList&) = delete;
};

struct BlockReferenceFields {
    OdDbObjectId block;
    OdGePoint3d position; ///< in the plane
    OdGeVector3d scale{1, 1, 1};
    double rotation = 0;
    OdGeVector3d normal = kZAxis;
    OdDbSubEntity sequenceEnd; ///< behind the attributes
};

class OdDbBlockReference : public OdDbPlanarClass<OdDbBlockReference, OdDbKind::BlockReference, BlockReferenceFields> {
public:
    /// Valid in a settled database.
    OdDbObjectId blockTableRecord() const { return fields_.block; }
    OdGePoint3d position() const { return toWorld(fields_.position); }
    OdGeVector3d scaleFactors() const { return fields_.scale; }
    double rotation() const { return fields_.rotation; }

    /// From the block's coordinates to the owner's, the block's base point taken into account.
    OdGeMatrix3d blockTransform() const;

    void setBlockTableRecord(OdDbObjectId block) { fields_.block = block; }
    void setPosition(const OdGePoint3d& position) { fields_.position = toPlane(position); }
    void setRotation(double rotation) { fields_.rotation = rotation; }

    /// A factor within 1e-10 of 0 raises OdResult::InvalidInput.
    void setScaleFactors(const OdGeVector3d& scale);

    /// Unlike other entities, a reference keeps its position in the world.
    void setNormal(const OdGeVector3d& normal);

    /// They lie in the owner's coordinates, and are not to be erased singly.
    const OdDbAttributeList& attributes() const { return attributes_; }

    /// An attribute that is in no database joins the reference's, at once or when the reference is added.
    void appendAttribute(OdSmartPtr<OdDbAttribute> attribute);

private:
    void onAdded() override;
    void adopt(OdDbAttribute& attribute);

    OdDbAttributeList attributes_;
};

struct MInsertFields {
    /// DWG and binary DXF hold at most 65535 of each; a text DXF file may give more.
    std::int32_t columns = 1, rows = 1;
    double columnSpacing = 0, rowSpacing = 0;
};

/// A reference that is repeated in a grid, which turns with it but is not scaled.
class OdDbMInsertBlock
    : public OdDbEntityClass<OdDbMInsertBlock, OdDbBlockReference, OdDbKind::MInsertBlock, MInsertFields> {
public:
    std::int32_t columns() const { return fields_.columns; }
    std::int32_t rows() const { return fields_.rows; }
    double columnSpacing() const { return fields_.columnSpacing; }
    double rowSpacing() const { return fields_.rowSpacing; }
};

} // namespace zkx
