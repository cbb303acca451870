/*
 * Walks a sample document stored as bytes and checks what the walker hands to its visitor, how
 * often it steps the progress meter and which damaged streams it refuses. A visitor that writes
 * each callback down as a word turns the order of a whole walk into one string to compare. The
 * error cases cut the stream at each length or change a single byte of it.
 */
#include "model/document_walk.h"

#include "tests/model/sample_document.h"
#include "tests/model/streams.h"

namespace zkx {
namespace {

// Entities appear as their numeric type codes, and "| " marks the end of an entity list, so the
// text also shows which container an entity belongs to.
struct Transcript : DocumentVisitor {
    std::string text;

    void onBlock(DocBlock&) override { text += "block "; }
    void onModelLayout(DocLayout&) override { text += "model "; }
    void onPaperLayout(DocLayout&) override { text += "paper "; }
    void onEntity(AnyDocEntity& entity) override
    {
        text += std::to_string(static_cast<int>(commonFieldsOf(entity).typeCode)) + ' ';
    }
    void onEndOfEntities() override { text += "| "; }
    void onActiveLayout(std::string_view name) override { text += name; }
    void onHandleSeed(const DocHandle& seed) override { text += ' ' + formatHandle(seed); }
};

std::string walk(std::span<const std::uint8_t> bytes)
{
    ExchangeArchive archive(bytes);
    Transcript transcript;
    walkDocument(archive, transcript);
    return transcript.text;
}

TEST(DocumentWalk, MeetsEveryRecordInOrder)
{
    // The first block brings neither entities nor an end mark; the second holds one entity of type
    // 2. The model layout has fourteen entities and the paper layout one.
    EXPECT_EQ(walk(sampleDocument().bytes()),
              "block block 2 | model 1 4 5 7 8 9 11 12 13 15 17 18 19 20 | paper 21 | Model 02F3");
}

TEST(DocumentWalk, StepsTheMeterForEachObject)
{
    const ByteBuffer document = sampleDocument();
    ExchangeArchive archive(document.bytes());
    int steps = 0;
    archive.setProgressStep([&] { ++steps; });
    // The base visitor does nothing in its callbacks, so the steps come from the walker itself.
    DocumentVisitor visitor;
    walkDocument(archive, visitor);
    // The sum is 24. The 16 entities are the type codes in the transcript above (1 + 14 + 1); the
    // attribute steps the meter as well without having a code there.
    EXPECT_EQ(steps, 3 + 2 + 2 + 16 + 1) << "table records, blocks, layouts, entities, the attribute";
}

TEST(DocumentWalk, AStreamCutAnywhereBeforeTheSeedIsAnError)
{
    const ByteBuffer document = sampleDocument();
    // The handle seed is the last 8 bytes of the stream.
    const std::size_t seedOffset = document.size() - 8;
    for (std::size_t size = 0; size < seedOffset; ++size)
        ASSERT_THROW(walk(document.bytes().first(size)), ArchiveError) << size;
    // A stream that ends exactly before the seed is accepted. The transcript stops at "Model"
    // without the space that onHandleSeed would add, so that callback was not made.
    EXPECT_THAT(walk(document.bytes().first(seedOffset)), testing::EndsWith("Model"));
}

TEST(DocumentWalk, ALayerAmongTheEntitiesIsAnError)
{
    ByteBuffer document = sampleDocument();
    // Counts back from the end over the 8-byte seed, one more byte and a default viewport, which
    // reaches the low byte of the last entity's type code. Writing 6 there turns the viewport (21)
    // into a layer.
    document.bytes()[document.size() - 9 - stored(DocViewport()).size()] = 6;
    EXPECT_THAT([&] { walk(document.bytes()); },
                testing::ThrowsMessage<ArchiveError>(testing::HasSubstr("type code 6 in an entity list")));
}

} // namespace
} // namespace zkx
