#pragma once

#include "kit/base/smart_ptr.h"
#include "kit/db/hatch_pattern.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zkx {

class OdDbDatabase;
class OdDbPlotSettingsValidator;

/// Shows how far a long job has come. This base shows nothing.
class OdDbHostAppProgressMeter {
public:
    virtual ~OdDbHostAppProgressMeter() = default;

    virtual void setLimit(std::int32_t /*steps*/) {}
    virtual void start(std::string_view /*text*/ = {}) {}
    virtual void meterProgress() {}
    virtual void stop() {}
};

/// Runs a meter for as long as it lives.
class OdDbProgressScope {
public:
    OdDbProgressScope(OdDbHostAppProgressMeter& meter, std::size_t steps, std::string_view text = {});
    OdDbProgressScope(const OdDbProgressScope&) = delete;
    OdDbProgressScope& operator=(const OdDbProgressScope&) = delete;
    ~OdDbProgressScope() { meter_.stop(); }

    void step() { meter_.meterProgress(); }

private:
    OdDbHostAppProgressMeter& meter_;
};

/// A TrueType face, as a text style names it.
struct OdTtfDescriptor {
    std::string typeface;
    std::uint8_t characterSet = 0;
    bool isBold = false;
    bool isItalic = false;
};

/// How the readers load the 2D polylines of a file. The kit's readers keep every one as the file has it, vertex
/// records and all; a host that relies on that asks for `Keep`.
enum class OdDbPolylineLoadMode : std::uint8_t { Default = 0, Keep = 1 };

/// What the kit asks of the application. This base serves a database that has none: no meter, fonts or passwords.
class OdDbHostAppServices {
public:
    virtual ~OdDbHostAppServices() = default;

    virtual OdDbHostAppProgressMeter& progressMeter() { return silentMeter_; }

    /// The bare name of the file of a TrueType face; empty when there is none.
    virtual std::string substituteFont(const OdTtfDescriptor&) { return {}; }

    /// Through which plot settings are set.
    const OdDbPlotSettingsValidator& plotSettingsValidator() const;

    /// Good until `renewPatternManager`, which forgets all patterns.
    OdHatchPatternManager& patternManager() { return patterns_; }
    void renewPatternManager() { patterns_ = {}; }

    /// Asked again after each wrong answer; nothing is a refusal. The caller wipes the answer after use.
    virtual std::optional<std::u16string> getPassword(const std::string& /*drawingName*/, bool /*isXref*/)
    {
        return std::nullopt;
    }

    OdDbPolylineLoadMode polylineLoadMode() const { return polylineLoadMode_; }
    void setPolylineLoadMode(OdDbPolylineLoadMode mode) { polylineLoadMode_ = mode; }

    /// A database that uses these services, which must outlive it; with its default objects, or with no objects at all.
    OdSmartPtr<OdDbDatabase> createDatabase(bool createDefaults = true);

private:
    OdDbHostAppProgressMeter silentMeter_;
    OdHatchPatternManager patterns_;
    OdDbPolylineLoadMode polylineLoadMode_ = OdDbPolylineLoadMode::Default;
};

} // namespace zkx
