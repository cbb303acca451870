#pragma once

#include "kit/dxf/group_reader.h"

#include <string>
#include <vector>

namespace zkx::dxf {

/// The types of the records that give a file its structure.
namespace record_type {
inline constexpr std::string_view kSection = "SECTION";
inline constexpr std::string_view kEndOfSection = "ENDSEC";
inline constexpr std::string_view kEndOfFile = "EOF";
inline constexpr std::string_view kClass = "CLASS";
inline constexpr std::string_view kTable = "TABLE";
inline constexpr std::string_view kEndOfTable = "ENDTAB";
inline constexpr std::string_view kBlock = "BLOCK";
inline constexpr std::string_view kEndOfBlock = "ENDBLK";
inline constexpr std::string_view kVertex = "VERTEX";
inline constexpr std::string_view kEndOfSequence = "SEQEND";
inline constexpr std::string_view kLine3d = "3DLINE";
} // namespace record_type

namespace section_name {
inline constexpr std::string_view kHeader = "HEADER";
inline constexpr std::string_view kClasses = "CLASSES";
inline constexpr std::string_view kTables = "TABLES";
inline constexpr std::string_view kBlocks = "BLOCKS";
inline constexpr std::string_view kEntities = "ENTITIES";
inline constexpr std::string_view kObjects = "OBJECTS";
inline constexpr std::string_view kThumbnail = "THUMBNAILIMAGE";
} // namespace section_name

/// The bracketed lists that may stand behind an object's handle.
namespace bracket {
inline constexpr std::string_view kReactors = "{ACAD_REACTORS";
inline constexpr std::string_view kExtensionDictionary = "{ACAD_XDICTIONARY";
inline constexpr std::string_view kEnd = "}";
} // namespace bracket

/// The groups from one type (code 0) to the next, with what is attached to the object set apart.
struct Record {
    std::string type;         ///< In upper case.
    std::size_t position = 0; ///< Of its type in the file, as GroupReader::position counts.
    std::vector<Group> groups;
    std::vector<Group> reactors;
    std::vector<Group> extensionDictionary;
    std::vector<Group> extendedData;
    CodeSet codes; ///< Of all the groups.
};

/// Gathers a file's groups into records.
class RecordReader {
public:
    explicit RecordReader(GroupReader& groups);

    /// Answers only records that are known to be whole: the end-of-file record, and those that another follows.
    bool next(Record& record);

private:
    GroupReader& groups_;
    Group ahead_;
    bool isAtRecord_ = false;
};

} // namespace zkx::dxf
