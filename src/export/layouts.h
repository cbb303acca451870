#pragma once

#include "kit/db/database.h"
#include "model/doc_layout.h"

#include <unordered_set>

namespace zkx {

/// Makes the document's layouts those of the drawing, with their plot settings and views.
class LayoutWriter {
public:
    explicit LayoutWriter(OdDbDatabase& database) : database_(database) {}

    /// These answer the block that takes the layout's entities. The model comes first.
    OdDbBlockTableRecord& writeModelLayout(const DocLayout& source);
    OdDbBlockTableRecord& writePaperLayout(const DocLayout& source);

    /// Deletes the default layouts that a document of more than two sheets has not used, and makes `activeLayout`
    /// current: the model, when there is none of that name.
    void finish(std::string_view activeLayout);

private:
    OdDbLayout& findOrCreatePaperLayout(const std::string& name);
    void deleteSpareLayouts();

    OdDbDatabase& database_;
    std::unordered_set<OdDbObjectId> written_;
    std::int32_t paperLayoutCount_ = 0;
    unsigned lastFreeNumber_ = 0;
};

} // namespace zkx
