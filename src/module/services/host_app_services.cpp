#include "module/services/host_app_services.h"

#include "kit/files/drawing_file.h"
#include "module/services/file_streams.h"

namespace zkx {

std::string HostAppServices::substituteFont(const OdTtfDescriptor& font)
{
    if (!fonts_)
        fonts_ = systemFontList();
    return fonts_->fileOf(font.typeface, font.characterSet, font.isBold, font.isItalic);
}

std::optional<std::u16string> HostAppServices::getPassword(const std::string& drawingName, bool /*isXref*/)
{
    return host_.requestPassword(drawingName);
}

OdDbDatabasePtr HostAppServices::readFile(const std::string& fileName)
{
    if (OdDbDatabasePtr cached = cache_.find(fileName))
        return cached;
    FileReadStream stream(fileName);
    OdDbDatabasePtr database = zkx::readFile(stream, *this);
    database->setFilename(fileName);
    cache_.insert(*database);
    return database;
}

} // namespace zkx
