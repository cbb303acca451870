/*
 * Cuts the stream of groups into records, one type group to the next. RecordReader stays one group
 * ahead, in ahead_, because a record is known to be whole only when the next type shows up. A
 * GroupSorter made for each record deals its groups out to the record's lists.
 */
#include "kit/dxf/record.h"

#include "platform/ascii.h"

#include <utility>

namespace zkx::dxf {
namespace {

/// Sends each group of one record to the list that it belongs in.
class GroupSorter {
public:
    explicit GroupSorter(Record& record) : record_(record), list_(&record.groups)
    {
        for (auto* list : {&record.groups, &record.reactors, &record.extensionDictionary, &record.extendedData})
            list->clear();
        record.codes = {};
    }

    void add(const Group& group)
    {
        record_.codes.add(group.code);
        if (group.code == code::kApplication) {
            // The application group itself is stored too, as it names whose data follows.
            list_ = &record_.extendedData;
        } else if (group.code == code::kBracket && !isInSubclass_) {
            // A bracket switches lists and is not stored. The closing one does not start with '{',
            // so it leads back to the ordinary groups. After the first subclass marker, brackets
            // are the object's own data.
            list_ = listOfBracket(trim(group.raw));
            return;
        } else if (endsList(group)) {
            list_ = &record_.groups;
        }
        isInSubclass_ |= group.code == code::kSubclass;
        if (list_)
            list_->push_back(group);
    }

private:
    /// Null for the private brackets of applications, which no object has a place for.
    std::vector<Group>* listOfBracket(std::string_view text) const
    {
        if (text == bracket::kReactors)
            return &record_.reactors;
        if (text == bracket::kExtensionDictionary)
            return &record_.extensionDictionary;
        return text.starts_with('{') ? nullptr : &record_.groups;
    }

    /// A bracket may be left open, and ordinary groups may follow extended data.
    bool endsList(const Group& group) const
    {
        if (list_ == &record_.groups)
            return false;
        if (list_ == &record_.extendedData)
            return group.code < code::kFirstExtended;
        // Reactor and dictionary lists hold handles, so any other value ends them. A skipped
        // private bracket may contain anything, and only a subclass marker ends it early.
        return list_ ? valueTypeOf(group.code) != ValueType::Handle : group.code == code::kSubclass;
    }

    Record& record_;
    std::vector<Group>* list_;
    bool isInSubclass_ = false;
};

} // namespace

RecordReader::RecordReader(GroupReader& groups) : groups_(groups)
{
    // Skips whatever precedes the first type group.
    while (!isAtRecord_ && groups_.next(ahead_))
        isAtRecord_ = ahead_.code == code::kType;
}

bool RecordReader::next(Record& record)
{
    // Clearing the flag makes further calls answer false after the end-of-file record or a cut-off
    // one.
    if (!std::exchange(isAtRecord_, false))
        return false;
    record.type = typeIn(ahead_.raw);
    record.position = groups_.position();
    for (char& c : record.type)
        c = toUpperAscii(c);

    GroupSorter sorter(record);
    if (record.type == record_type::kEndOfFile)
        return true;
    while (groups_.next(ahead_)) {
        if (ahead_.code == code::kType)
            return isAtRecord_ = true;
        sorter.add(ahead_);
    }
    // The data ended inside this record: it is partly filled, and the caller must not use it.
    return false;
}

} // namespace zkx::dxf
