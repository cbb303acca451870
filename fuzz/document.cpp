// Walks an exchange document. Mutations start from a sample of every class: run with -max_len=20000 and no corpus.

#include "model/document_walk.h"
#include "tests/model/sample_document.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace zkx;

/// Uses what was loaded as the export does: the raw fields and the packed values.
class Inspector : public DocumentVisitor {
    void onHeader(const DocHeader& header) override
    {
        for (const DocHatchPattern& pattern : header.hatchPatterns)
            header.getHatchPattern(pattern.name.view(), 2, 1);
        // From name to code and back to a name, for each linetype that the header holds.
        for (const DocLinetype& linetype : header.linetypes.entries())
            header.linetypeName(header.linetypeCode(linetype.name.view()));
    }

    void onEntity(AnyDocEntity& entity) override
    {
        const DocEntity& common = commonFieldsOf(entity);
        common.fill.patternLines.unpack();
        for (const DocXProperty& property : common.properties) {
            propertyValueToXValue(property.value);
            // Each property is looked up both as a real and as an integer, whatever its value
            // holds, so that lookups of the wrong type are run too.
            common.findRealProperty(property.name, 0);
            common.findIntProperty(property.name, 0);
        }
        // Stores the entity again in an empty archive, which is then dropped.
        ExchangeArchive copy;
        std::visit([&](DocEntity& object) { object.Serialize(copy); }, entity);
    }
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned)
{
    static const ByteBuffer sample = sampleDocument();
    // An input shorter than half the sample is replaced by the sample, cut to maxSize because the
    // buffer holds no more. With a sample of 10'000 bytes, 4'999 are replaced and 5'000 are kept.
    if (size < sample.size() / 2) {
        size = std::min(sample.size(), maxSize);
        std::copy_n(sample.data(), size, data);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An ArchiveError is a proper refusal of damaged data. Any other exception leaves the function
    // and ends the run as a finding.
    try {
        ExchangeArchive archive({data, size});
        Inspector inspector;
        walkDocument(archive, inspector);
    } catch (const ArchiveError&) {
    }
    return 0;
}
