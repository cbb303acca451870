#pragma once

#include "export/dropped_entities.h"
#include "kit/db/database.h"
#include "model/doc_header.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace zkx {

/// Makes names unique by a number. Each stem counts on from its last name, so that no number is tried twice.
class NameNumbers {
public:
    /// `stem` and the first such number for which `isTaken` is false.
    template <class IsTaken> std::string freeName(const std::string& stem, IsTaken isTaken)
    {
        unsigned& number = lastNumbers_[stem];
        std::string name;
        do
            name = stem + std::to_string(++number);
        while (isTaken(name));
        return name;
    }

private:
    std::unordered_map<std::string, unsigned, HashIgnoreCase, EqualIgnoreCase> lastNumbers_;
};

/// What a conversion has to tell beside its answer.
struct ExportNotes {
    DroppedEntities dropped;
    std::string failure; ///< why the conversion answered false, where the stream says
};

/// What the writers and converters of one export share: the document header and the database under construction.
/// The database must have its default objects, and the header and the notes must live for as long as they work.
class ExportContext {
public:
    ExportContext(OdDbDatabase& database, const DocHeader& header, ExportNotes& notes)
        : database_(database), header_(header), notes_(notes)
    {
    }

    OdDbDatabase& database() const { return database_; }
    const DocHeader& header() const { return header_; }

    /// Adds `object` under the handle that the text names; under a new one when that is null or taken.
    void addObjectWithHandle(const OdDbObjectPtr& object, std::string_view handleText) const;

    /// The record of that name, which takes the name's case; a new one under that handle when there is none.
    template <class Record> Record& findOrAddRecord(const std::string& name, std::string_view handleText) const
    {
        OdDbTableOf<Record>& table = database_.table<Record>();
        const OdSmartPtr<Record> record = table.has(name) ? table.getAt(name) : Record::createObject();
        record->setName(name);
        if (!record->isInTable()) {
            addObjectWithHandle(record, handleText);
            table.add(record);
        }
        return *record;
    }

    /// Null when the drawing has no application of that name.
    OdDbObjectId findRegAppId(std::string_view name) const;

    /// For a name that the drawing lacks, these answer layer "0" and the standard styles.
    OdDbObjectId findLayerId(std::string_view name) const;
    OdDbObjectId findTextStyleId(std::string_view name) const;
    OdDbObjectId findDimStyleId(std::string_view name) const;

    /// Falls back on the block "ZKDIM_NONE", and is null when the document has not defined that either.
    OdDbObjectId findBlockId(std::string_view name) const;

    /// Falls back on the continuous linetype. Answers are remembered: ask once the linetypes are in the database.
    OdDbObjectId findLinetypeId(LinetypeCode code);

    DroppedEntities& dropped() { return notes_.dropped; }
    void fail(std::string why) { notes_.failure = std::move(why); }
    NameNumbers& patternNumbers() { return patternNumbers_; }
    NameNumbers& imageNumbers() { return imageNumbers_; }

    /// The definition that shows this file; null until it is assigned.
    OdDbObjectId& imageDefinitionOf(const std::string& fileName) { return imageDefinitions_[fileName]; }

private:
    OdDbDatabase& database_;
    const DocHeader& header_;
    std::unordered_map<LinetypeCode, OdDbObjectId> linetypes_;
    std::unordered_map<std::string, OdDbObjectId> imageDefinitions_;
    NameNumbers patternNumbers_;
    NameNumbers imageNumbers_;
    ExportNotes& notes_;
};

} // namespace zkx
