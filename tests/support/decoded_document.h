#pragma once

#include "model/document_walk.h"
#include "platform/exchange_archive.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zkx::test {

/// A whole exchange document in memory, as the host would load it.
class DecodedDocument : DocumentVisitor {
public:
    /// Throws unless the walk ends at the last byte.
    explicit DecodedDocument(std::span<const std::uint8_t> bytes)
    {
        ExchangeArchive archive(bytes);
        walkDocument(archive, *this);
        if (archive.remaining() != 0)
            throw std::runtime_error("bytes are left after the document");
    }

    /// The entities of a block or a layout, which must all be `Entity`s.
    template <class Entity> std::vector<Entity> all(const std::string& owner = "Model") const
    {
        std::vector<Entity> result;
        for (const AnyDocEntity& entity : entities.at(owner))
            result.push_back(std::get<Entity>(entity));
        return result;
    }

    DocHeader header;
    std::vector<DocBlockName> blockNames;
    std::vector<DocLayer> layers;
    std::vector<DocTextStyle> textStyles;
    std::vector<DocDimStyle> dimStyles;
    std::vector<DocBlock> blocks;
    std::vector<DocLayout> layouts;                            ///< the model first
    std::map<std::string, std::vector<AnyDocEntity>> entities; ///< by the name of their block or layout
    std::string activeLayout;
    DocHandle handleSeed;

private:
    void onHeader(const DocHeader& loaded) override { header = loaded; }
    void onBlockName(DocBlockName& name) override { blockNames.push_back(name); }
    void onLayer(DocLayer& layer) override { layers.push_back(layer); }
    void onTextStyle(DocTextStyle& style) override { textStyles.push_back(style); }
    void onDimStyle(DocDimStyle& style) override { dimStyles.push_back(style); }
    void onBlock(DocBlock& block) override { list_ = &entities[blocks.emplace_back(block).name]; }
    void onModelLayout(DocLayout& layout) override { onPaperLayout(layout); }
    void onPaperLayout(DocLayout& layout) override { list_ = &entities[layouts.emplace_back(layout).name]; }
    void onEntity(AnyDocEntity& entity) override { list_->push_back(std::move(entity)); }
    void onActiveLayout(std::string_view name) override { activeLayout = name; }
    void onHandleSeed(const DocHandle& seed) override { handleSeed = seed; }

    std::vector<AnyDocEntity>* list_ = nullptr;
};

} // namespace zkx::test
