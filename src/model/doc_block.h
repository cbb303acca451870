#pragma once

#include "model/doc_text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// With its handle text, the name of an anonymous block in the document.
inline constexpr std::string_view kAnonymousBlockPrefix = "ZK_ANONYM_";

/// An entry of the list that announces every block before anything refers to one.
struct DocBlockName {
    std::string name;
    std::string handleText;
    std::uint32_t isExternalReference = 0;
    std::string externalPath;

    void Serialize(ExchangeArchive& archive);
};

/// A block definition. Its entity list follows it in the stream, unless it is an external reference.
struct DocBlock : DocTyped<DocBlock, DocType::Block, DocEntity> {
    std::string name = "*";
    Point3d basePoint;
    std::uint32_t hasAttributeDefinitions = 0;
    std::uint32_t isExternalReference = 0;
    std::string externalPath;

    void Serialize(ExchangeArchive& archive) override;
};

/// A block reference.
struct DocInsert : DocTyped<DocInsert, DocType::Insert, DocEntity> {
    std::string blockName = "none";
    Point3d position;
    double rotation = 0;
    Point3d scale{1, 1, 1};
    std::array<std::uint16_t, 2> reservedCounts{};
    std::array<double, 2> reservedDistances{};
    std::vector<DocAttribDef> attributes;

    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
