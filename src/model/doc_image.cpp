/*
 * Transfers an image as its rectangle, file name, sizes and clip boundary, and enlarges very small
 * pixel sizes after loading.
 */
#include "model/doc_image.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocImage::Serialize(ExchangeArchive& archive)
{
    DocRect::Serialize(archive);
    archive.transfer(fileName, displayFlags, secondWidth, pixelWidth, pixelHeight);
    archive.transferCounted(clipBoundary);
    if (archive.isLoading())
        fixImageSize();
}

void DocImage::fixImageSize()
{
    constexpr double kLeastPlausibleSize = 6;
    constexpr double kEnlargement = 100;
    // Both sizes grow together, which keeps their ratio: 4 by 3 becomes 400 by 300, but 6 by 6
    // stays.
    if (pixelWidth < kLeastPlausibleSize || pixelHeight < kLeastPlausibleSize) {
        pixelWidth *= kEnlargement;
        pixelHeight *= kEnlargement;
    }
}

} // namespace zkx
