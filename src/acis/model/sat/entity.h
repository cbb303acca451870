#pragma once

namespace zkx::sat {

class SatReader;

/// What the records answer in place of a parameter that cannot be found.
inline constexpr double NO_PARAMETER = -99998888.0;

/// Whether a record runs with its geometry or against it.
enum class Sense { forward, reversed, unset, bad };

/// Base of the records of a SAT model. The parser owns them. A pointer field is null when it names no record, or one
/// of a class that the field does not allow; all are null until the parse has ended.
struct acis_Entity {
    acis_Entity() = default;
    acis_Entity(const acis_Entity&) = delete;
    acis_Entity& operator=(const acis_Entity&) = delete;
    virtual ~acis_Entity() = default;

    /// Reads a whole record: the fields that all records share, then its own.
    void readRecord(SatReader& in);
    /// Reads the class's own fields, which is all that a record written inside a subtype has.
    virtual void readData(SatReader& in) = 0;

    /// The record number; -1 for a record inside a subtype.
    int index = -1;
    int historyValue = -1;
    acis_Entity* attribute = nullptr;
    acis_Entity* pattern = nullptr;

private:
    /// Whether records of the class have the pattern field, in the versions that know it.
    virtual bool hasPattern() const { return true; }
};

} // namespace zkx::sat
