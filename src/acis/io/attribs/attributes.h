#pragma once

#include "acis/io/base_object.h"

namespace zkx::ACIS {

/// Application data that hangs on a record, in a list with that record's other attributes.
struct Attrib : ENTITY {
    AUXPointer next, previous, owner;

    void transfer(FieldIo& io) override;
};

/// The first record of data of version 20800, which no other version has. It is in no list.
struct Attrib_Unknown_AsmHeader final : Attrib {
    std::string asmVersionText = "208.0.2.7023";

    void transfer(FieldIo& io) override;
};

/// The base of the attributes that drawings attach.
struct Adesk : Attrib {};

/// The colour index of a face or an edge.
struct Adesk_attached_color final : Adesk {
    std::int32_t colorNumber = 0;

    void transfer(FieldIo& io) override;
};

enum class AUXEnumSplit_Action : std::int32_t { Lose, Keep, Copy, Custom };
enum class AUXEnumMerge_Action : std::int32_t { Lose, KeepKept, KeepLost, KeepOne, KeepAll, Custom };
enum class AUXEnumTrans_Action : std::int32_t { Lose, Ignore, Apply, Custom };
using AUXEnumCopy_Action = AUXEnumSplit_Action;

constexpr Vocabulary vocabularyOf(AUXEnumSplit_Action)
{
    return {{"lose", "keep", "copy", "custom"}};
}
constexpr Vocabulary vocabularyOf(AUXEnumMerge_Action)
{
    return {{"lose", "keep_kept", "keep_lost", "keep_one", "keep_all", "custom"}};
}
constexpr Vocabulary vocabularyOf(AUXEnumTrans_Action)
{
    return {{"lose", "ignore", "apply", "custom"}};
}

/// A name, and what is to become of it when its owner is changed.
struct Attrib_Gen_Name final : Attrib {
    AUXEnumSplit_Action splitAction = AUXEnumSplit_Action::Lose;
    AUXEnumMerge_Action mergeAction = AUXEnumMerge_Action::Lose;
    AUXEnumTrans_Action transAction = AUXEnumTrans_Action::Lose;
    AUXEnumCopy_Action copyAction = AUXEnumCopy_Action::Lose;
    std::string name;

    void transfer(FieldIo& io) override;
};

} // namespace zkx::ACIS
