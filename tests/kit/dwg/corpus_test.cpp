#include "platform/ascii.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace zkx::dwg::test {
namespace {

/// Keeps what a read or an audit finds, so that a failure says what it was.
class FaultList : public OdDbAuditInfo {
public:
    std::string text;

protected:
    void printError(std::string_view name, std::string_view value, std::string_view validation,
                    std::string_view remedy) override
    {
        text.append(name).append(" ").append(value).append(": ").append(validation).append("; ").append(remedy);
        text += '\n';
    }
};

/// For each block by name, the kind and the layer of each entity, in the block's order. R13 and R14 spell names in
/// capitals, though the begin records of some of their blocks do not.
std::map<std::string, std::vector<std::string>> entitiesByBlock(const OdDbDatabase& database)
{
    std::map<std::string, std::vector<std::string>> found;
    for (const OdDbBlockTableRecord& block : database.blocks().records()) {
        std::vector<std::string>& entities = found[toUpperAscii(block.getName())];
        for (const OdDbEntity& entity : block.entities())
            entities.push_back(std::string(namesOf(entity.kind()).dxfName) + " on " +
                               std::string(symbolName(entity.layerId())));
    }
    return found;
}

TEST(CorpusDrawings, ComeBackWithTheSameEntitiesWhenSavedInTheirOwnReleaseAndTheAuditFindsNothing)
{
    const std::filesystem::path folder = ZKX_CORPUS "/dwg";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "no corpus at " << folder;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".dwg" && isDwg(fileBytes(entry.path())))
            paths.push_back(entry.path());
    std::ranges::sort(paths);
    ASSERT_FALSE(paths.empty());

    for (const std::filesystem::path& path : paths) {
        SCOPED_TRACE(path.filename().string());
        const OdDbDatabasePtr original = opened(fileBytes(path));
        const OdDwgVersion version = original->originalFileVersion();
        const auto before = entitiesByBlock(*original);

        FaultList faults;
        const OdDbDatabasePtr copy = OdDbDatabase::createObject();
        read(saved(*original, version), *copy, {.recovery = &faults});
        auditDatabase(*copy, faults);
        EXPECT_EQ(faults.errorCount(), 0u) << faults.text;
        EXPECT_EQ(copy->originalFileVersion(), version);
        EXPECT_EQ(entitiesByBlock(*copy), before);
    }
}

} // namespace
} // namespace zkx::dwg::test
