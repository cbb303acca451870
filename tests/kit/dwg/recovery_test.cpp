#include "kit/dwg/containers/flat_file.h"
#include "kit/dwg/containers/page_index.h"
#include "kit/dwg/containers/sentinels.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace zkx::dwg::test {
namespace {

constexpr std::size_t kLineCount = 3000;

struct Damage {
    const char* what;
    std::function<void(Bytes&)> inflict;
    std::size_t leastKept = kLineCount;
};

std::size_t offsetIn(const Bytes& file, ByteSpan part)
{
    return static_cast<std::size_t>(part.data() - file.data());
}

std::size_t offsetOf(const Bytes& file, ByteSpan StoredSections::* section)
{
    return offsetIn(file, readFlatFile(file, FaultLog()).*section);
}

std::size_t offsetOfPage(const Bytes& file, std::string_view section, std::size_t page = 0)
{
    const std::vector<IndexedSection> index = indexPages(file, FaultLog());
    return offsetIn(file, std::ranges::find(index, section, &IndexedSection::name)->pages.at(page).data);
}

void expectRecovery(OdDwgVersion version, std::initializer_list<Damage> cases)
{
    const Bytes sound = saved(*drawingOfLines(kLineCount), version);
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        Bytes file = sound;
        damage.inflict(file);
        EXPECT_THROW(opened(file), OdError);

        OdDbAuditInfo log;
        const OdDbDatabasePtr database = opened(file, {.recovery = &log});
        const auto lines = entitiesOf<OdDbLine>(database->modelSpace());
        EXPECT_GT(log.errorCount(), 0u);
        EXPECT_GE(lines.size(), damage.leastKept);
        EXPECT_TRUE(std::ranges::is_sorted(lines, {}, [](const OdDbLine* line) { return line->startPoint().x; }));
        EXPECT_TRUE(std::ranges::all_of(lines, [](const OdDbLine* line) { return line->endPoint().y == 7.25; }));
    }
}

TEST(Recovery, KeepsAllOfA2000FileButWhatIsItselfDamaged)
{
    expectRecovery(OdDwgVersion::R2000,
                   {{"locators", [](Bytes& file) { std::fill_n(&file[0x15], 40, 0xFF); }},
                    {"variables", [](Bytes& file) { file[offsetOf(file, &StoredSections::variables) + 40] ^= 1; }},
                    {"classes", [](Bytes& file) { file[offsetOf(file, &StoredSections::classes) + 19] = 0x7F; }},
                    {"map", [](Bytes& file) { file[offsetOf(file, &StoredSections::objectMap) + 9] ^= 4; }},
                    {"no map", [](Bytes& file) { file.resize(offsetOf(file, &StoredSections::objectMap)); }},
                    {"one bit", [](Bytes& file) { file[file.size() / 2] ^= 0x10; }, kLineCount - 1},
                    {"one byte lost", [](Bytes& file) { file.erase(file.begin() + 50'000); }, kLineCount - 1},
                    {"half", [](Bytes& file) { file.resize(file.size() / 2); }, kLineCount * 2 / 5}});
}

TEST(Recovery, KeepsAllOfA2004FileButThePagesThatAreDamaged)
{
    expectRecovery(OdDwgVersion::R2004,
                   {{"directory", [](Bytes& file) { file[0x80 + 0x54] ^= 0xFF; }},
                    {"no maps", [](Bytes& file) { file.resize(offsetOfPage(file, kObjectMapSection)); }},
                    {"bytes added", [](Bytes& file) { file.insert(file.begin() + 0x130, 5, 0); }},
                    {"variables", [](Bytes& file) { file[offsetOfPage(file, kVariablesSection) + 60] ^= 1; }},
                    {"page header", [](Bytes& file) { file[offsetOfPage(file, kObjectsSection, 1) - 20] ^= 1; },
                     kLineCount * 2 / 3},
                    {"page", [](Bytes& file) { file[offsetOfPage(file, kObjectsSection, 1) + 900] ^= 0xFF; },
                     kLineCount * 2 / 3}});
}

TEST(Recovery, MakesAnewABlockWhoseRecordIsLost)
{
    const OdDbDatabasePtr drawing = newDrawing();
    OdDbBlockTableRecord& block = drawing->blocks().getOrAdd("DOOR");
    add<OdDbArc>(block);
    add<OdDbBlockReference>(drawing->modelSpace()).setBlockTableRecord(block.objectId());
    Bytes file = saved(*drawing, OdDwgVersion::R2000);
    std::vector<ObjectLocation> locations;
    readObjectMap(readFlatFile(file, FaultLog()).objectMap, FaultLog(), locations);
    file[std::ranges::find(locations, block.handle().value(), &ObjectLocation::handle)->offset + 12] ^= 1;

    OdDbAuditInfo log;
    const OdDbDatabasePtr recovered = opened(file, {.recovery = &log});
    const auto& shown =
        first<OdDbBlockReference>(*recovered).blockTableRecord().openObjectChecked<OdDbBlockTableRecord>();
    EXPECT_EQ(shown.getName(), "DOOR");
    EXPECT_EQ(shown.entities().count(), 1u);
}

TEST(Recovery, FailsWhenNothingIsLeft)
{
    std::mt19937 random(1);
    for (const std::string_view code : {"AC1014", "AC1018"}) {
        Bytes file(20'000);
        std::ranges::generate(file, [&] { return static_cast<std::uint8_t>(random()); });
        std::ranges::copy(code, file.begin());
        OdDbAuditInfo log;
        EXPECT_EQ(resultOf([&] { opened(file, {.recovery = &log}); }), OdResult::BadDwg);
    }
}

} // namespace
} // namespace zkx::dwg::test
