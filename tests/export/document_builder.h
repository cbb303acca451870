/*
 * Holds a document as plain objects that a test can edit, and writes them as one byte stream in
 * the order in which the importer reads them. The add functions and the public lists fill the
 * document; stream() then serializes everything in a single pass. The lists are vectors, so a
 * reference returned by an add function holds only until the next element joins the same list.
 */
#pragma once

#include "model/document_walk.h"
#include "platform/exchange_archive.h"

#include <string>
#include <vector>

namespace zkx {

using DocEntities = std::vector<AnyDocEntity>;

/// A whole document as objects, and the stream that a host would make of it.
struct DocumentBuilder {
    // Keeps the entities beside their owner because the stream has them as a list of their own,
    // directly behind the owner.
    template <class Owner> struct WithEntities {
        Owner owner;
        DocEntities entities;
    };

    DocHeader header;
    std::vector<DocLayer> layers;
    std::vector<DocTextStyle> textStyles;
    std::vector<DocDimStyle> dimStyles;
    std::vector<WithEntities<DocBlock>> blocks;
    WithEntities<DocLayout> model;
    std::vector<WithEntities<DocLayout>> sheets;
    std::string activeLayout;

    explicit DocumentBuilder(DocEntities modelEntities = {}) : model{{}, std::move(modelEntities)}
    {
        // A seed of FF (255) leaves room below it for handles that tests assign themselves, such
        // as 2A (42).
        header.handleSeed = parseHandle("FF");
        model.owner.typeCode = DocType::None;
    }

    // Layers keep their name in layerName and own no entities, so they can't go through add().
    DocLayer& addLayer(std::string name)
    {
        layers.emplace_back().layerName = std::move(name);
        return layers.back();
    }

    DocBlock& addBlock(std::string name, DocEntities entities = {})
    {
        return add(blocks, std::move(name), std::move(entities));
    }

    DocLayout& addSheet(std::string name, DocEntities entities = {})
    {
        return add(sheets, std::move(name), std::move(entities));
    }

    ByteBuffer stream()
    {
        ExchangeArchive archive;
        const auto store = [&](DocObject& object) { object.Serialize(archive); };
        const auto storeWithEntities = [&](auto& item, bool hasList) {
            store(item.owner);
            if (hasList)
                archive.transferList(item.entities, [&](AnyDocEntity& entity) { std::visit(store, entity); });
        };

        store(header);
        // The names of all blocks precede the tables and the contents, which is how a reference
        // can find a block that is stored later.
        archive.transferList(blocks, [&](const auto& block) {
            const DocBlock& b = block.owner;
            DocBlockName{b.name, b.handleText, b.isExternalReference, b.externalPath}.Serialize(archive);
        });
        archive.transferList(layers, store);
        archive.transferList(textStyles, store);
        archive.transferList(dimStyles, store);
        // An external reference has no entity list in the stream, not even a count of 0. Writing
        // one would shift everything behind it.
        archive.transferList(blocks, [&](auto& block) { storeWithEntities(block, !block.owner.isExternalReference); });
        storeWithEntities(model, true);
        // The place of the lights, between the model and the sheets, has to be filled even though
        // the builder offers none.
        DocLightList().Serialize(archive);
        archive.transferList(sheets, [&](auto& sheet) { storeWithEntities(sheet, true); });
        archive.write(activeLayout);
        return archive.close();
    }

private:
    template <class Owner>
    static Owner& add(std::vector<WithEntities<Owner>>& list, std::string name, DocEntities entities)
    {
        list.push_back({{}, std::move(entities)});
        list.back().owner.name = std::move(name);
        return list.back().owner;
    }
};

/// A new object of that class, as `change` leaves it.
template <class Object, class Change> Object with(Change change)
{
    Object object;
    change(object);
    return object;
}

} // namespace zkx
