// Opens a DWG or DXF file as zkfopen does, recovery included. Whatever is imported must decode to its last byte.

#include "import/converters/converter_context.h"
#include "import/database_reader.h"
#include "kit/base/memory_stream.h"
#include "kit/db/audit_info.h"
#include "kit/files/drawing_file.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/support/decoded_document.h"

using namespace zkx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    installEntityShapes();
    // One context serves all runs, while the scope below lasts for a single one.
    static ConverterContext converters;
    const ConverterScope attached(converters);
    OdDbHostAppServices services;
    ExchangeArchive archive;
    try {
        OdMemoryStream stream({data, size});
        OdDbAuditInfo audit;
        const OdDbDatabasePtr database = recoverFile(stream, services, audit);
        // The parity of the size picks the option, so that both ways are reached without spending
        // a byte of the input: 100 bytes leave dimensions whole, 101 explode them.
        const std::uint32_t optionWord = size % 2 == 0 ? 0 : ImportOptions::kExplodeDimensions;
        DatabaseReader(*database, {.optionWord = optionWord}).writeDocumentFromDatabase(archive);
    } catch (const OdError&) {
        return 0;
    }
    // Built only for the decoding that it does. It stands outside the try block, so that an
    // exception from it is a finding and not a refusal.
    const test::DecodedDocument document(archive.storedBytes());
    return 0;
}
