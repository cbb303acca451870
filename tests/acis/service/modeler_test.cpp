/*
 * Reads solid models from memory streams and writes them back, once through the modeler and once
 * through the data object OdAcisDataImpl. Text samples come from the ACIS::sat helper, and
 * ACIS::rewrite turns them into binary. The checks look at the bytes written, at where the stream
 * stands afterwards, and at what is left of the model and the failure text when a read goes wrong.
 */
#include "acis/service/modeler.h"

#include "acis/render/brep/handles.h"

#include "acis/io/file.h"
#include "kit/base/error.h"
#include "kit/base/memory_stream.h"
#include "kit/base/registry.h"
#include "tests/acis/io/save_data.h"

namespace zkx {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// An exception from in() passes through to the caller, and the failed read test at the end depends
// on that.
void load(OdModelerGeometry& modeler, std::string_view data)
{
    OdMemoryStream stream(asBytes(data));
    modeler.in(stream);
}

// nullopt stands for out() returning false, which keeps a refused save apart from one that wrote
// no bytes.
std::optional<std::string> save(OdModelerGeometry& modeler, AcisSaveFormat format = {})
{
    OdMemoryStream stream;
    return modeler.out(stream, format.typeVersion()) ? std::optional(std::string(asText(stream.bytes())))
                                                     : std::nullopt;
}

const std::string kVertex = ACIS::sat(700, "vertex $-1 -1 $-1 $-1 $-1 #");

TEST(Modeler, IsFoundWhileItIsRegistered)
{
    const OdRxServiceDictionary& services = odSystemRegistry().serviceDictionary;
    registerAcisModeler();
    EXPECT_EQ(services.create<OdModelerGeometry>()->isA()->name(), "OdModelerGeometryImpl");
    // The registry is shared with other tests, so this call also takes back what the test put
    // there.
    unregisterAcisModeler();
    EXPECT_FALSE(services.create<OdModelerGeometry>());
}

TEST(Modeler, KeepsItsCachingThroughANewModelAndHandsOutNoBrep)
{
    OdModelerGeometryImpl modeler;
    OdBrBrep brep;
    EXPECT_FALSE(modeler.brep(brep));
    // The order matters: nothing switches caching off again, so the pass that expects false has to
    // come first.
    for (const bool caching : {false, true}) {
        if (caching)
            modeler.enableCaching();
        load(modeler, kVertex);
        EXPECT_EQ(modeler.isCaching(), caching);
    }
}

TEST(Modeler, WritesTheFormatAskedFor)
{
    OdModelerGeometryImpl modeler;
    EXPECT_EQ(save(modeler), std::nullopt);

    load(modeler, kVertex);
    EXPECT_THAT(*save(modeler, {AcisForm::Text, 106}), StartsWith("106 1 1 0"));
    // Version 0 leaves the choice to the writer, which takes 400 and not the 700 of the data that
    // was loaded.
    EXPECT_THAT(*save(modeler, {AcisForm::Text, 0}), StartsWith("400 1 1 0"));
    // The version follows the signature with its low byte first: 0x40 0x51 is 0x5140, or 20800.
    EXPECT_THAT(*save(modeler, {AcisForm::Binary, 20800}), StartsWith("ACIS BinaryFile\x40\x51"));
}

TEST(AcisData, RemembersTheFormOfWhatItReadAndWritesTheWordsVersion)
{
    OdAcisDataImpl data;
    EXPECT_EQ(data.typeVersion(), 0xFFFFFFFFu);
    const auto read = [&](std::string_view bytes) {
        OdMemoryStream stream(asBytes(bytes));
        data.in(stream, true);
        return data.typeVersion();
    };
    const auto written = [&](std::uint32_t typeVersion) {
        OdMemoryStream stream;
        EXPECT_TRUE(data.out(stream, typeVersion, true));
        return std::string(asText(stream.bytes()));
    };

    // The high byte tells the form, 2 for binary and 1 for text. The rest is 0x190, or 400, for
    // both reads, although the sources are of versions 20800 and 700.
    EXPECT_EQ(read(ACIS::rewrite(kVertex, ACIS::binary(20800))), 0x2000190u);
    EXPECT_EQ(read(kVertex), 0x1000190u);
    // The low part picks the version: 0 gives 400, 0x2BC is 700, 0x69 is 105 and 0x5140 is 20800.
    // High bytes 1 and 3 both give text here.
    EXPECT_THAT(written(0x1000000), StartsWith("400 1 1 0"));
    EXPECT_THAT(written(0x10002BC), StartsWith("700 1 1 0"));
    EXPECT_THAT(written(0x3000069), StartsWith("105 1 1 0"));
    EXPECT_THAT(written(0x2005140), StartsWith("ACIS BinaryFile\x40\x51"));

    // Data shorter than the binary signature is an empty model, which is written as the version of its header.
    EXPECT_EQ(read("400 0 1 0"), 0u);
    ASSERT_NE(data.model(), nullptr);
    EXPECT_TRUE(data.model()->records().empty());
    EXPECT_THAT(written(0x1000000), StartsWith("400 0 1 0"));
}

TEST(AcisData, LeavesTheStreamAsItWasWhenTheFormatCantHoldTheModel)
{
    // Binary strings hold at most 255 bytes; the record before that one is written by then.
    const std::string records =
        "vertex $-1 -1 $-1 $-1 $-1 # own-attrib $-1 -1 $-1 $-1 $-1 @300 " + std::string(300, 's') + " #";
    OdAcisDataImpl data;
    OdMemoryStream source(asBytes(ACIS::sat(700, records)));
    data.in(source, true);
    ASSERT_NE(data.model(), nullptr);

    // The stream already has content and stands at its end, so a partial write would show up
    // behind "before".
    OdMemoryStream stream(asBytes("before"));
    stream.seek(0, SeekOrigin::End);
    EXPECT_THAT([&] { data.out(stream, AcisSaveFormat{AcisForm::Binary, 700}.typeVersion(), true); },
                ACIS::throwsCode(ACIS::ABException::Code::Unexpected));
    EXPECT_EQ(asText(stream.bytes()), "before");
    // Saving as text to the same stream shows that its position was restored too: the new data
    // starts right behind "before". The 2 in the header counts both records.
    EXPECT_TRUE(data.out(stream, AcisSaveFormat{AcisForm::Text, 700}.typeVersion(), true));
    EXPECT_THAT(std::string(asText(stream.bytes())), StartsWith("before700 2 1 0"));
}

TEST(AcisData, TestsTheWholeStreamForTheLengthOfTheSignature)
{
    OdAcisDataImpl data;
    // The whole stream has 19 bytes, more than the 15 letters of "ACIS BinaryFile", but only 9 are
    // left from position 10. The length test passes and reading the signature then runs into the
    // end.
    const std::string bytes = "0123456789400 0 1 0";
    OdMemoryStream stream(asBytes(bytes));
    stream.seek(10, SeekOrigin::Start);
    EXPECT_THAT([&] { data.in(stream, true); },
                testing::Throws<OdError>(testing::Property(&OdError::code, OdResult::EndOfFile)));
    EXPECT_EQ(data.model(), nullptr);
    EXPECT_EQ(data.typeVersion(), 0u);
}

TEST(Modeler, LeavesTheStreamBehindTheLastCountedRecord)
{
    const std::string data = ACIS::rewrite(kVertex, ACIS::binary(20800));
    // The read starts at 6, the length of "before", and must take no byte beyond the records that
    // the header counts.
    OdMemoryStream stream(asBytes("before" + data + "after"));
    stream.seek(6, SeekOrigin::Start);

    OdModelerGeometryImpl modeler;
    modeler.in(stream);
    EXPECT_TRUE(modeler.hasModel());
    EXPECT_EQ(asText(stream.getRest()), "after");
}

TEST(Modeler, HoldsNoModelAfterAFailedReadAndSaysWhy)
{
    OdModelerGeometryImpl modeler;
    load(modeler, kVertex);
    // An unsupported version does not throw: load returns normally, the earlier model is gone and
    // only failure() tells why. Data without a readable header, further down, does throw, with the
    // same state left behind.
    load(modeler, ACIS::sat(21500, "vertex $-1 -1 $-1 $-1 0 $-1 #"));
    EXPECT_FALSE(modeler.hasModel());
    EXPECT_THAT(modeler.failure(), HasSubstr("unsupported version 21500"));

    // A read that succeeds clears the text of the failure before it.
    load(modeler, kVertex);
    EXPECT_EQ(modeler.failure(), "");
    EXPECT_THROW(load(modeler, "this is no solid at all"), ACIS::ABException);
    EXPECT_FALSE(modeler.hasModel());
    EXPECT_THAT(modeler.failure(), HasSubstr("header"));
}

} // namespace
} // namespace zkx
