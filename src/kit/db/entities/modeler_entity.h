#pragma once

#include "kit/db/entity.h"
#include "kit/db/modeler_geometry.h"
#include "kit/db/version.h"

#include <array>
#include <optional>

namespace zkx {

struct OdModelerWireTransform {
    OdGeVector3d xAxis = kXAxis, yAxis = kYAxis, zAxis = kZAxis;
    OdGePoint3d origin;
    double scale = 1;
    std::array<bool, 3> flags{};
};

/// One cached stroke of a solid's picture.
struct OdModelerWire {
    enum class Kind : std::uint8_t { None = 0, Polyline = 1, Circle = 2, Arc = 3, Edge = 4 };

    Kind kind = Kind::None;
    std::int32_t selectionMarker = -1;
    std::int16_t color = 0;
    std::int32_t edgeIndex = -1; ///< for Kind::Edge, a record of the edge-cache body
    OdArray<OdGePoint3d> points;
    std::optional<OdModelerWireTransform> transform;
};

struct OdModelerSilhouette {
    std::int32_t id = 0;
    OdGePoint3d cameraLocation, cameraTarget;
    OdGeVector3d upVector;
    bool isPerspective = false;
    OdArray<OdModelerWire> wires;
};

/// ACIS save data as it was read, plain SAT text or SAB, with the modeler that is made of it at first need.
class OdDbAcisData {
public:
    bool empty() const { return bytes_.empty(); }
    const OdBinaryData& bytes() const { return bytes_; }
    void assign(OdBinaryData bytes);

    /// Null when there is no data, no modeler service, or the service can't read the data; `failure` then says why.
    OdModelerGeometry* modeler() const;
    const std::string& failure() const { return failure_; }

    /// The data for a file: in the format asked for when the modeler can write that, else as text when it can write
    /// that, else as it was read. Data that has the format already is not rewritten.
    OdBinaryData savedAs(AcisSaveFormat format) const;

    static bool isBinary(std::span<const std::uint8_t> bytes);

    /// What a DWG of that version holds. DXF holds text, of version 400 where DWG has binary data.
    static AcisSaveFormat dwgFormat(OdDwgVersion version);
    static AcisSaveFormat dxfFormat(OdDwgVersion version);

private:
    OdBinaryData bytes_;
    mutable bool wasOffered_ = false;
    mutable OdSmartPtr<OdModelerGeometry> modeler_;
    mutable std::string failure_;
};

/// The picture that DWG stores beside the model, and that drawing keeps up to date.
struct OdModelerCache {
    OdGePoint3d point;
    std::int32_t isolines = -1; ///< the count that the wires were made with
    OdArray<OdModelerWire> wires;
    OdArray<OdModelerSilhouette> silhouettes;
    OdDbAcisData edgeBody;
    OdRxObjectPtr rendererState; ///< whatever the renderer keeps between draws
};

struct ModelerFields {
    OdDbAcisData model;
    mutable OdModelerCache cache;
};

/// What solids, bodies and regions share. They work without a database.
class OdDbModelerEntity : public OdDbWithFields<OdDbModelerEntity, OdDbEntity, ModelerFields> {
public:
    static constexpr std::string_view kClassName = "OdDbModelerEntity";

    /// Takes the rest of the stream as the model. Raises OdResult::BadModelerData when the modeler can't read it.
    void setBody(OdStreamBuf& stream);
};

template <class Self, OdDbKind Kind> class OdDbModelerClass : public OdDbEntityClass<Self, OdDbModelerEntity, Kind> {
public:
    ModelerFields& fields() { return OdDbModelerEntity::fields(); }
    const ModelerFields& fields() const { return OdDbModelerEntity::fields(); }
};

class OdDbRegion : public OdDbModelerClass<OdDbRegion, OdDbKind::Region> {};
class OdDbBody : public OdDbModelerClass<OdDbBody, OdDbKind::Body> {};
class OdDb3dSolid : public OdDbModelerClass<OdDb3dSolid, OdDbKind::Solid3d> {};

} // namespace zkx
