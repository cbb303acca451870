#pragma once

#include "kit/db/handle_table.h"
#include "kit/db/header_variables.h"
#include "kit/db/host_app_services.h"
#include "kit/db/objects/dictionary.h"
#include "kit/db/summary_info.h"
#include "kit/db/tables/block_record.h"
#include "kit/db/tables/records.h"
#include "kit/db/tables/view_records.h"
#include "kit/db/version.h"
#include "platform/code_page.h"

#include <memory>
#include <tuple>

namespace zkx {

class OdDbLayout;
struct OdDbClassInfo;

using OdDbBlockTable = OdDbTableOf<OdDbBlockTableRecord>;
using OdDbLayerTable = OdDbTableOf<OdDbLayerTableRecord>;
using OdDbTextStyleTable = OdDbTableOf<OdDbTextStyleTableRecord>;
using OdDbLinetypeTable = OdDbTableOf<OdDbLinetypeTableRecord>;
using OdDbViewTable = OdDbTableOf<OdDbViewTableRecord>;
using OdDbUCSTable = OdDbTableOf<OdDbUCSTableRecord>;
using OdDbViewportTable = OdDbTableOf<OdDbViewportTableRecord>;
using OdDbRegAppTable = OdDbTableOf<OdDbRegAppTableRecord>;
using OdDbDimStyleTable = OdDbTableOf<OdDbDimStyleTableRecord>;

enum class OdDbMeasurement { Imperial = 0, Metric = 1 };

class OdDbDatabaseReactor {
public:
    virtual ~OdDbDatabaseReactor() = default;

    /// The database is being destroyed.
    virtual void goodbye(const OdDbDatabase& database) = 0;
};

/// A drawing in memory, independent of any file format.
///
/// A new database is empty. `initialize` gives it the default objects; or a reader fills it, and `settleDatabase`
/// supplies what the file left out. Opening, appending and look-up by handle or name take constant time.
/// Constness is shallow: it guards the database's own members, not the objects that ids lead to.
class OdDbDatabase : public OdRxDerived<OdDbDatabase> {
public:
    static constexpr std::string_view kClassName = "OdDbDatabase";

    /// `services` must outlive the database; null gives it plain ones of its own.
    explicit OdDbDatabase(OdDbHostAppServices* services = nullptr);
    OdDbDatabase(const OdDbDatabase&) = delete;
    ~OdDbDatabase() override;

    /// Makes the default objects, with the paper layouts "Layout1" and "Layout2", above every reserved handle.
    void initialize(OdDbMeasurement measurement = OdDbMeasurement::Imperial);

    OdDbHostAppServices& appServices() const { return *services_; }
    void addReactor(OdDbDatabaseReactor* reactor) { reactors_.push_back(reactor); }

    // Objects and handles

    /// Adds an object under `handle`, or under the next free one when that is null. A handle in use raises
    /// OdResult::HandleInUse and leaves the object as it was.
    OdDbObjectId addOdDbObject(const OdDbObjectPtr& object, OdDbObjectId owner = {}, OdDbHandle handle = {});
    bool isHandleFree(OdDbHandle handle) const;

    /// Null for a handle that no object has.
    OdDbObjectId getObjectId(OdDbHandle handle) const;

    /// The next free handle. It is above every handle in use, and above every one that was reserved.
    OdDbHandle handseed() const { return OdDbHandle(seed_); }
    void reserveHandle(OdDbHandle handle);
    OdDbHandle newHandle();

    /// Calls `visit` with each object that is not erased, in order of adding; what is added meanwhile is not visited.
    template <class Visit> void forEachObject(Visit visit) const
    {
        // Objects lie apart in memory, so each visit would otherwise wait for its object to arrive; asking for
        // the ones a few stubs ahead hides that wait behind the visits between.
        constexpr std::size_t kLookAhead = 8;
        const auto& stubs = handles_.stubs();
        for (std::size_t i = 0, count = stubs.size(); i < count; ++i) {
            if (i + kLookAhead < count)
                __builtin_prefetch(stubs[i + kLookAhead].object);
            if (stubs[i].object && !stubs[i].erased)
                visit(*stubs[i].object);
        }
    }

    /// At least the number of objects.
    std::size_t approxNumObjects() const { return handles_.stubs().size(); }

    // Reading a file. Between `beginReading` and `endReading`, an object that is added without a handle, by whatever
    // call, waits for one, since the file may still claim any.

    void beginReading() { isReading_ = true; }
    bool isReading() const { return isReading_; }

    /// The id that the object of that handle has or will have; null for the null handle.
    OdDbObjectId referTo(OdDbHandle handle);

    /// As `addOdDbObject`, but an object whose handle is in use waits for another.
    OdDbObjectId addAsRead(const OdDbObjectPtr& object, OdDbHandle handle, OdDbObjectId owner = {});

    /// Gives a table the handle that it has in the file; to be called before anything else touches that table.
    template <class Record> OdDbTableOf<Record>& addTableAsRead(OdDbHandle handle)
    {
        auto& table = *std::get<OdSmartPtr<OdDbTableOf<Record>>>(tables_);
        if (!table.database())
            addAsRead(&table, handle);
        return table;
    }

    /// Hands out the handles that are waited for. Reserve those of sub-entities first.
    void endReading();

    /// The handles that `addAsRead` has met twice since the last call.
    std::vector<OdDbHandle> takeDuplicateHandles() { return std::exchange(duplicateHandles_, {}); }

    // Tables. Each joins the database when it is first asked for.

    template <class Record> OdDbTableOf<Record>& table() const
    {
        return const_cast<OdDbDatabase*>(this)->addTableAsRead<Record>({});
    }
    OdDbBlockTable& blocks() const { return table<OdDbBlockTableRecord>(); }
    OdDbLayerTable& layers() const { return table<OdDbLayerTableRecord>(); }
    OdDbTextStyleTable& textStyles() const { return table<OdDbTextStyleTableRecord>(); }
    OdDbLinetypeTable& linetypes() const { return table<OdDbLinetypeTableRecord>(); }
    OdDbViewTable& views() const { return table<OdDbViewTableRecord>(); }
    OdDbUCSTable& coordinateSystems() const { return table<OdDbUCSTableRecord>(); }
    OdDbViewportTable& viewports() const { return table<OdDbViewportTableRecord>(); }
    OdDbRegAppTable& regApps() const { return table<OdDbRegAppTableRecord>(); }
    OdDbDimStyleTable& dimStyles() const { return table<OdDbDimStyleTableRecord>(); }

    /// The default records, looked up by name: hold on to an id that is needed for each entity.
    OdDbObjectId getModelSpaceId() const { return blocks().getIdAt(OdDbBlockTableRecord::kModelSpace); }

    /// The block of the paper layout that is current, or was so last.
    OdDbObjectId getPaperSpaceId() const { return blocks().getIdAt(OdDbBlockTableRecord::kPaperSpace); }
    OdDbObjectId getLayerZeroId() const { return layers().getIdAt(OdDbLayerTableRecord::kZero); }
    OdDbObjectId getLinetypeByLayerId() const { return linetypes().getIdAt(OdDbLinetypeTableRecord::kByLayer); }
    OdDbObjectId getLinetypeByBlockId() const { return linetypes().getIdAt(OdDbLinetypeTableRecord::kByBlock); }
    OdDbObjectId getLinetypeContinuousId() const { return linetypes().getIdAt(OdDbLinetypeTableRecord::kContinuous); }
    OdDbObjectId getTextStyleStandardId() const { return textStyles().getIdAt(kStandardStyle); }
    OdDbObjectId getDimStyleStandardId() const { return dimStyles().getIdAt(kStandardStyle); }
    OdDbObjectId getActiveViewportId() const { return viewports().getIdAt(OdDbViewportTableRecord::kActive); }
    OdDbBlockTableRecord& modelSpace() const { return getModelSpaceId().openObjectChecked<OdDbBlockTableRecord>(); }

    OdDbObjectId getRegAppTableId() const { return regApps().objectId(); }

    /// Adds the application unless it is there.
    void newRegApp(std::string_view name) { regApps().getOrAdd(name); }

    // Dictionaries

    /// Made when it is missing.
    OdDbDictionary& rootDictionary();
    OdDbObjectId getNamedObjectsDictionaryId() const { return rootDictionary_; }
    void setNamedObjectsDictionaryId(OdDbObjectId dictionary) { rootDictionary_ = dictionary; }

    /// A member of the root dictionary (see root_key): made when it is missing, or null.
    OdDbDictionary& namedDictionary(std::string_view key);
    OdDbDictionary* findNamedDictionary(std::string_view key) const;
    OdDbObjectId getLayoutDictionaryId() { return namedDictionary(root_key::kLayouts).objectId(); }

    // Layouts. Names match in any case; an unknown one raises OdResult::KeyNotFound. None of these makes a viewport.

    OdDbLayout* findLayoutNamed(std::string_view name) const;

    /// With a block of its own, as the last tab. Raises OdResult::DuplicateKey or InvalidSymbolName.
    OdDbLayout& createLayout(std::string_view name);
    void renameLayout(std::string_view name, std::string_view newName);

    /// Erases its block and entities too. The model and the last paper layout raise OdResult::InvalidInput.
    void deleteLayout(std::string_view name);
    void setCurrentLayout(std::string_view name);

    /// The current layout's name: "Model" when model space is current.
    OdString findActiveLayout() const;

    // The rest of a file

    HeaderVariables& header() { return header_; }
    const HeaderVariables& header() const { return header_; }
    CodePage codePage() const { return CodePage::fromIndex(header_.dwgcodepage); }

    // Header variables that others depend on. Setting TILEMODE switches no layout; `setCurrentLayout` does.
    std::int16_t getDWGCODEPAGE() const { return header_.dwgcodepage; }
    bool getPSTYLEMODE() const { return header_.pstylemode; }
    void setPSTYLEMODE(bool colorDependent) { header_.pstylemode = colorDependent; }
    void setTILEMODE(bool modelIsCurrent) { header_.tilemode = modelIsCurrent; }

    OdDbSummaryInfo& summaryInfo() { return summary_; }
    const OdDbSummaryInfo& summaryInfo() const { return summary_; }
    OdThumbnailImage& thumbnail() { return thumbnail_; }
    const OdThumbnailImage& thumbnail() const { return thumbnail_; }
    void setThumbnailBitmap(OdBinaryData bitmap) { thumbnail_.bitmap = std::move(bitmap); }

    /// The classes that the file declared, in its order. A writer declares those of the objects that it writes.
    std::vector<std::shared_ptr<const OdDbClassInfo>>& classes() { return classes_; }
    const std::vector<std::shared_ptr<const OdDbClassInfo>>& classes() const { return classes_; }

    const std::string& getFilename() const { return fileName_; }
    void setFilename(std::string name) { fileName_ = std::move(name); }
    OdDwgVersion originalFileVersion() const { return originalVersion_; }
    void setOriginalFileVersion(OdDwgVersion version) { originalVersion_ = version; }

private:
    /// `addOdDbObject` once the stub of `handle` is looked up: `found` is what the handle table holds for it.
    OdDbObjectId place(const OdDbObjectPtr& object, OdDbObjectId owner, OdDbHandle handle, OdDbStub* found);

    template <class... Tables> using TableSet = std::tuple<OdSmartPtr<Tables>...>;

    OdDbLayout& requireLayout(std::string_view name) const;
    void makePaperSpace(OdDbBlockTableRecord& block);

    std::unique_ptr<OdDbHostAppServices> ownServices_;
    OdDbHostAppServices* services_;
    std::vector<OdDbDatabaseReactor*> reactors_;

    OdDbHandleTable handles_;
    std::uint64_t seed_ = 1;
    bool isReading_ = false;
    std::vector<OdDbHandle> duplicateHandles_;

    TableSet<OdDbBlockTable, OdDbLayerTable, OdDbTextStyleTable, OdDbLinetypeTable, OdDbViewTable, OdDbUCSTable,
             OdDbViewportTable, OdDbRegAppTable, OdDbDimStyleTable>
        tables_;
    OdDbObjectId rootDictionary_;

    HeaderVariables header_;
    OdDbSummaryInfo summary_;
    OdThumbnailImage thumbnail_;
    std::vector<std::shared_ptr<const OdDbClassInfo>> classes_;
    std::string fileName_;
    OdDwgVersion originalVersion_ = OdDwgVersion::R2000;
};

using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;

} // namespace zkx
