// Saves a host's block, in the format and version that its last byte picks. Mutations start from a sample drawing:
// run with -max_len=30000 -len_control=0 and no corpus.

#include "export/document_to_database.h"
#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/export/sample_drawing.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

using namespace zkx;

namespace {

OdDbWriteOptions optionsOf(std::uint8_t choice)
{
    using enum OdDwgVersion;
    constexpr OdDwgVersion kVersions[] = {R2000, R2004, R14, R13, R12, R10, R9, R2_6, R2_5};
    constexpr OdDbFileType kTypes[] = {OdDbFileType::Dxf, OdDbFileType::Dwg, OdDbFileType::BinaryDxf};
    return {.type = kTypes[choice % std::size(kTypes)],
            .version = kVersions[choice / std::size(kTypes) % std::size(kVersions)]};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    installEntityShapes();
    return 0;
}

/// Records have no framing, so bytes that come or go spoil all that follows. Most mutations keep them in place.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr std::size_t kWindow = 32;
    constexpr unsigned kOneIn = 8;

    static const ByteBuffer sample = sample::drawing().stream();
    if (size < sample.size() / 2) {
        size = std::min(sample.size(), maxSize - 1);
        std::copy_n(sample.data(), size, data);
        data[size++] = static_cast<std::uint8_t>(seed);
    }
    if (seed % kOneIn == 0 || size <= kWindow)
        return LLVMFuzzerMutate(data, size, maxSize);
    LLVMFuzzerMutate(data + seed / kOneIn % (size - kWindow), kWindow, kWindow);
    if (seed % kOneIn == 1)
        data[size - 1] = static_cast<std::uint8_t>(seed / kOneIn);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        OdDbDatabase database;
        documentToDatabase(database, {data, size});
        OdMemoryStream file;
        writeFile(database, file, optionsOf(data[size - 1]));
    } catch (const ArchiveError&) {
    } catch (const OdError&) {
    }
    return 0;
}
