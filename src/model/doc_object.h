#pragma once

#include <cstdint>

/// The exchange document mirrors the host's drawing objects. Its classes are plain records whose member
/// initialisers are the host's defaults, each with one description of its stream form for both directions.
namespace zkx {

class ExchangeArchive;

/// What precedes an object in the stream.
enum class DocType : std::uint32_t {
    None = 0,
    Arc = 1,
    AttribDef = 2,
    Block = 3,
    Circle = 4,
    Insert = 5,
    Layer = 6,
    Line = 7,
    Polyline = 8,
    Text = 9,
    TextStyle = 10,
    Ellipse = 11,
    Rect = 12,
    Image = 13,
    DimStyle = 14,
    Dimension = 15,
    XProperty = 16,
    Point = 17,
    Face = 18,
    Polyface = 19,
    Hatch = 20,
    Viewport = 21,
    Layout = 22,
};

struct DocObject {
    DocType typeCode = DocType::None;

    virtual ~DocObject() = default;

    /// Restores the defaults.
    virtual void Reset() = 0;

    /// Stores or loads the object, as the archive's direction says.
    ///
    /// Storing begins with the type code, unless that is None. Loading does not: whoever reads a list takes the code
    /// in order to choose the class. Loading appends to the object's lists, and repairs what the drawing could not
    /// hold; storing repairs nothing unless the class says so. A damaged stream raises ArchiveError.
    virtual void Serialize(ExchangeArchive& archive) = 0;

protected:
    DocObject() = default;
    DocObject(const DocObject&) = default;
    DocObject& operator=(const DocObject&) = default;

    void storeTypeCode(ExchangeArchive& archive) const;
};

/// Gives the class `Self` its type code, and the `Reset` that makes it as new.
template <class Self, DocType Code, class Base> struct DocTyped : Base {
    static constexpr DocType kType = Code;

    DocTyped() { this->typeCode = Code; }
    void Reset() override { static_cast<Self&>(*this) = Self(); }
};

} // namespace zkx
