#pragma once

#include "model/doc_object.h"
#include "platform/exchange_archive.h"

#include <vector>

namespace zkx {

/// Stores or loads a count and that many objects of one class. On loading, the type code before each is dropped.
template <class Count = std::int32_t, class Object>
void transferObjects(ExchangeArchive& archive, std::vector<Object>& objects)
{
    archive.transferList<Count>(objects, [&](Object& object) {
        if (archive.isLoading() && Object::kType != DocType::None)
            archive.skip(sizeof(DocType));
        object.Serialize(archive);
    });
}

} // namespace zkx
