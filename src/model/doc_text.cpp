/*
 * Serializes texts, attribute definitions and text styles, base fields first; the order of the
 * transfer calls is the order in the stream.
 */
#include "model/doc_text.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocText::Serialize(ExchangeArchive& archive)
{
    // Before the transfer for the height to be stored, and again after it for the one just loaded.
    repairHeight();
    DocEntity::Serialize(archive);
    archive.transfer(anchor, height, rotation, text, styleName);
    archive.transfer(horizontal, vertical, generationFlags, widthFactor, secondPoint);
    repairHeight();
}

void DocText::repairHeight()
{
    // NaN fails every comparison, hence its own test. A height of 0 stays.
    if (height < 0 || std::isnan(height))
        height = 1;
}

void DocAttribDef::Serialize(ExchangeArchive& archive)
{
    DocText::Serialize(archive);
    archive.transfer(invisible, tag, prompt, value);
}

void DocTextStyle::Serialize(ExchangeArchive& archive)
{
    transferRecordStart(archive);
    archive.transfer(name, font, fixedHeight, widthFactor, fontStyle, bigFont, generationFlags);
    if (archive.isLoading())
        recoverEmptyName(name);
}

} // namespace zkx
