#include "module/document_database.h"

namespace zkx {

OdDbDatabasePtr databaseOfDocument(std::span<const std::uint8_t> /*document*/)
{
    throw OdError(OdResult::NotApplicable, "this build has no drawing export");
}

} // namespace zkx
