#pragma once

#include "kit/dwg/containers/sections.h"

#include <functional>
#include <optional>
#include <string>

namespace zkx::dwg {

/// Asks for the password of a protected drawing; nothing is a refusal.
using PasswordSource = std::function<std::optional<std::u16string>()>;

/// Assembles the sections of a 2004 file from its pages. When recovering, what a damaged page has lost is zeros.
/// For a protected file `passwords` is asked until one fits; a refusal raises OdResult::EncryptedData.
StoredSections readPagedFile(ByteSpan file, const FaultLog& faults, const PasswordSource& passwords);

} // namespace zkx::dwg
