/*
 * Reads an exchange document front to back in one pass and hands each record to the visitor as
 * soon as it is loaded. The stream has no index here, so the order of the calls in run() is the
 * format: leaving out or moving one makes the next read start at the wrong byte. Entity lists have
 * no header of their own; they are read right after the block or layout that owns them.
 */
#include "model/document_walk.h"

#include "platform/exchange_archive.h"

#include <fmt/core.h>

namespace zkx {
namespace {

constexpr std::string_view kModelLayoutName = "Model";

/// Makes `entity` a new object of the class with that type code, and loads it. False when no class has the code.
template <class... Classes> bool loadEntity(ExchangeArchive& archive, DocType type, std::variant<Classes...>& entity)
{
    // The fold stops at the first class whose code matches, and the comma expression makes that
    // branch true. emplace destroys the previous entity, so none of its fields can leak into the
    // new one.
    return ((type == Classes::kType && (entity.template emplace<Classes>().Serialize(archive), true)) || ...);
}

class DocumentWalk {
public:
    DocumentWalk(ExchangeArchive& archive, DocumentVisitor& visitor) : archive_(archive), visitor_(visitor) {}

    void run()
    {
        const auto header = load<DocHeader>();
        visitor_.onHeader(header);
        forEach<DocBlockName>([&](DocBlockName& name) { visitor_.onBlockName(name); });
        forEach<DocLayer>([&](DocLayer& layer) { visitor_.onLayer(layer); });
        forEach<DocTextStyle>([&](DocTextStyle& style) { visitor_.onTextStyle(style); });
        forEach<DocDimStyle>([&](DocDimStyle& style) { visitor_.onDimStyle(style); });
        forEach<DocBlock>([&](DocBlock& block) { walkBlock(block); });
        walkModelLayout();
        walkLights();
        forEach<DocLayout>([&](DocLayout& layout) { walkPaperLayout(layout); });
        walkEnd();
    }

private:
    template <class Record> Record load()
    {
        Record record;
        record.Serialize(archive_);
        return record;
    }

    /// A list of one class; its type codes, where it has them, are dropped.
    template <class Record, class Visit> void forEach(Visit visit)
    {
        for (std::size_t left = archive_.readCount(); left > 0; --left) {
            // Serialize expects to start after the type code when loading, so the code has to be
            // consumed here.
            if constexpr (std::is_base_of_v<DocObject, Record>)
                archive_.skip(sizeof(DocType));
            auto record = load<Record>();
            visit(record);
        }
    }

    void walkBlock(DocBlock& block)
    {
        // Read before the visitor gets the block, which it may change or move from. The flag
        // decides whether an entity list follows in the stream.
        const bool hasEntities = block.isExternalReference == 0;
        visitor_.onBlock(block);
        if (hasEntities)
            walkEntities();
    }

    void walkModelLayout()
    {
        auto layout = load<DocLayout>();
        // Unlike the paper layouts, this one is read without a type code in front of it.
        layout.typeCode = DocType::None;
        visitor_.onModelLayout(layout);
        walkEntities();
    }

    void walkLights()
    {
        auto lights = load<DocLightList>();
        visitor_.onLights(lights);
    }

    void walkPaperLayout(DocLayout& layout)
    {
        visitor_.onPaperLayout(layout);
        walkEntities();
    }

    void walkEntities()
    {
        AnyDocEntity entity;
        for (std::size_t left = archive_.readCount(); left > 0; --left) {
            const auto type = archive_.read<DocType>();
            if (!loadEntity(archive_, type, entity)) {
                // The length of an entity follows from its class, so after an unknown code there
                // is no way to find the next one.
                archive_.fail(ArchiveError::Cause::BadFormat,
                              fmt::format("type code {} in an entity list", static_cast<std::uint32_t>(type)));
            }
            visitor_.onEntity(entity);
        }
        // Also called for an empty list, so a visitor can close a block or layout here.
        visitor_.onEndOfEntities();
    }

    void walkEnd()
    {
        const std::string activeLayout = archive_.readText();
        visitor_.onActiveLayout(activeLayout.empty() ? kModelLayoutName : activeLayout);
        if (archive_.remaining() >= sizeof(DocHandle))
            visitor_.onHandleSeed(archive_.read<DocHandle>());
    }

    ExchangeArchive& archive_;
    DocumentVisitor& visitor_;
};

} // namespace

const DocEntity& commonFieldsOf(const AnyDocEntity& entity)
{
    // The explicit return type matters: without it the lambda would return a copy of the base
    // part, and the caller a dangling reference.
    return std::visit([](const DocEntity& common) -> const DocEntity& { return common; }, entity);
}

void walkDocument(ExchangeArchive& archive, DocumentVisitor& visitor)
{
    DocumentWalk(archive, visitor).run();
}

} // namespace zkx
