#include "export/document_to_database.h"

#include "export/entity_list.h"
#include "export/header_settings.h"
#include "export/layouts.h"
#include "export/table_records.h"
#include "model/document_walk.h"
#include "platform/exchange_archive.h"

#include <optional>

namespace zkx {
namespace {

/// Hands each record of the stream to its writer as it is read, so that the document is never held as objects.
class DatabaseBuilder : public DocumentVisitor {
public:
    explicit DatabaseBuilder(OdDbDatabase& database) : database_(database), layouts_(database) {}

    void stepProgress() { progress_->step(); }
    ExportOutcome takeOutcome() { return std::move(outcome_); }

private:
    void onHeader(const DocHeader& header) override
    {
        progress_.emplace(database_.appServices().progressMeter(), header.objectCount, "Prepare Drawing...");
        initializeAbove(header.handleSeed);
        context_.emplace(database_, header);
        registerApplications(*context_);
        createLinetypeRecords(*context_);
    }

    void onBlockName(DocBlockName& block) override { announceBlock(block, *context_); }
    void onLayer(DocLayer& layer) override { writeLayerRecord(layer, *context_); }
    void onTextStyle(DocTextStyle& style) override { writeTextStyleRecord(style, *context_); }
    void onDimStyle(DocDimStyle& style) override { writeDimStyleRecord(style, *context_); }

    void onBlock(DocBlock& block) override { beginList(writeBlockRecord(block, *context_)); }
    void onModelLayout(DocLayout& layout) override { beginList(layouts_.writeModelLayout(layout)); }
    void onPaperLayout(DocLayout& layout) override { beginList(layouts_.writePaperLayout(layout)); }
    void onEntity(AnyDocEntity& entity) override { entities_->append(entity); }
    void onEndOfEntities() override { entities_->finish(); }

    void onActiveLayout(std::string_view name) override
    {
        layouts_.finish(name);
        relinkLinetypeTextStyles(*context_);
        applyHeaderVariables(*context_);
        outcome_ = {context_->header().palette, std::move(context_->dropped())};
    }

    void initializeAbove(DocHandle seed)
    {
        incrementHandle(seed, 1);
        database_.reserveHandle(OdDbHandle(seed.value()));
        database_.initialize(OdDbMeasurement::Imperial);
    }

    void beginList(OdDbBlockTableRecord& block) { entities_.emplace(block, *context_); }

    OdDbDatabase& database_;
    LayoutWriter layouts_;
    std::optional<OdDbProgressScope> progress_;
    std::optional<ExportContext> context_;
    std::optional<EntityList> entities_;
    ExportOutcome outcome_;
};

} // namespace

ExportOutcome documentToDatabase(OdDbDatabase& database, std::span<const std::uint8_t> document)
{
    DatabaseBuilder builder(database);
    ExchangeArchive archive(document);
    archive.setProgressStep([&] { builder.stepProgress(); });
    walkDocument(archive, builder);
    return builder.takeOutcome();
}

} // namespace zkx
