#include "kit/dwg/objects/binary_acis.h"
#include "kit/dwg/objects/modeler_data.h"
#include "tests/kit/dwg/drawings.h"

#include <gtest/gtest.h>

namespace zkx::dwg::test {
namespace {

using namespace std::string_literals;

Bytes bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

class ModelerData : public testing::Test {
protected:
    BitWriter& filed(const ModelerFields& fields)
    {
        dwgOutModelerData(out, fields);
        return out.data();
    }

    ModelerFields readFrom(ByteSpan bytes)
    {
        const ReadContext context{database, writeContext.header};
        FieldReader in(context, bytes, links);
        ModelerFields fields;
        dwgInModelerData(in, fields);
        return fields;
    }

    static ModelerFields solidWithWire()
    {
        ModelerFields fields;
        fields.model.assign(bytesOf("400 0 1 0"));
        fields.cache.wires.push_back(
            {.kind = OdModelerWire::Kind::Edge, .points = {{1, 2, 3}}, .transform = {{.scale = 4}}});
        return fields;
    }

    OdDbDatabase database;
    WriteContext writeContext{database, FileHeader::forVersion(OdDwgVersion::R2000)};
    Links links;
    FieldWriter out{writeContext, links};
};

TEST(SatChunks, HoldAtMost4096BytesWithPrintableCharactersMirroredUpToAZero)
{
    BitWriter out;
    const std::string text = "body \n\x7F\xE9\0b"s + std::string(9990, '!');
    writeSatChunks(out, asBytes(text));
    BitReader in(out.data());
    EXPECT_EQ(in.bitLong(), 4096u);
    EXPECT_EQ(asText(in.bytes(4096)).substr(0, 11), "=0;& \n\x7F\xE9\0b!"s);
    for (const std::size_t size : {4096, 1808, 0}) {
        ASSERT_EQ(in.bitLong(), size);
        EXPECT_EQ(in.bytes(size), Bytes(size, '~'));
    }
    EXPECT_EQ(asText(readSatChunks(unused(BitReader(out.data())))), text);
}

TEST(BinaryAcis, EndsAtItsMarkerOrAfterItsCountedRecords)
{
    const auto header = [](char records) { return "ACIS BinaryFile\x40\x51\0\0"s + records + std::string(11, '\0'); };
    const std::string marker = "\x0E\x03"
                               "End\x0E\x02of\x0E\x04"
                               "ACIS\x0D\x04"
                               "data";
    const std::string record = "\x0D\x04"
                               "body\x0C\x11\x11\x11\x11\x07\x15"s +
                               marker + "\x11";
    for (const std::string& data :
         {header(0) + record + marker, header(2) + record + record, header(1) + record + marker}) {
        BitWriter out;
        out.bits(5, 3);
        out.bytes(asBytes(data + "\x0B\x0B"));
        BitReader in(out.data());
        in.skip(3);
        EXPECT_EQ(asText(readBinaryAcis(in)), data);
    }
    BitWriter out;
    writeBinaryAcis(out, asBytes(header(1) + record));
    EXPECT_EQ(asText(out.data()), header(1) + record + marker);
}

TEST_F(ModelerData, WithoutAModelNotEvenWiresAreFiled)
{
    ModelerFields fields = solidWithWire();
    fields.model = {};
    EXPECT_EQ(filed(fields).bitCount(), 2u);
    EXPECT_EQ(out.data().data()[0], 0b1000'0000);
}

TEST_F(ModelerData, WiresSilhouettesAndTheEdgeBodyComeBack)
{
    ModelerFields fields = solidWithWire();
    fields.cache.silhouettes.push_back({.id = 7, .wires = fields.cache.wires});
    fields.cache.edgeBody.assign(bytesOf("400 edges"));
    const ModelerFields read = readFrom(filed(fields).data());
    EXPECT_EQ(read.cache.isolines, -1);
    EXPECT_EQ(read.cache.wires[0].transform.value().scale, 4);
    EXPECT_EQ(read.cache.silhouettes[0].wires[0].points[0], (OdGePoint3d{1, 2, 3}));
    EXPECT_EQ(asText(read.cache.edgeBody.bytes()), "400 edges");
}

TEST_F(ModelerData, ABrokenCacheIsDroppedButABrokenModelIsAnError)
{
    const ByteSpan whole = filed(solidWithWire()).data();
    const ModelerFields read = readFrom(whole.first(whole.size() - 8));
    EXPECT_EQ(asText(read.model.bytes()), "400 0 1 0");
    EXPECT_TRUE(read.cache.wires.empty());
    EXPECT_EQ(resultOf([&] { readFrom(whole.first(8)); }), OdResult::DwgObjectImproperlyRead);

    BitWriter unknownVersion;
    unknownVersion.bits(0, 2);
    unknownVersion.bitShort(3);
    EXPECT_EQ(resultOf([&] { readFrom(unknownVersion.data()); }), OdResult::InvalidInput);
}

} // namespace
} // namespace zkx::dwg::test
