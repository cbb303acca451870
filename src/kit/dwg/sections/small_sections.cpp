/*
 * Encodes the sections that need no object encoding, such as the drawing properties, the
 * measurement setting and the auxiliary header, and reads the first two back. Each encoder fills a
 * BitWriter of its own and returns the bytes. addSmallSections chooses them by release; the
 * encoders take the version, the handle seed and the number of object locations from the sections
 * already built, so those must be in place before it runs.
 */
#include "kit/dwg/sections/small_sections.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/sections/julian_date.h"

namespace zkx::dwg {
namespace {

// Reading and writing both loop over this table, so its order is the order in the file.
constexpr OdString OdDbSummaryInfo::* kSummaryTexts[] = {&OdDbSummaryInfo::title,    &OdDbSummaryInfo::subject,
                                                         &OdDbSummaryInfo::author,   &OdDbSummaryInfo::keywords,
                                                         &OdDbSummaryInfo::comments, &OdDbSummaryInfo::lastSavedBy,
                                                         &OdDbSummaryInfo::revision, &OdDbSummaryInfo::hyperlinkBase};

// Three dates of two 4-byte numbers each, as encodeSummaryInfo writes them: 3 * 2 * 4 = 24.
constexpr std::size_t kSummaryTimesSize = 24;

OdString readText(BitReader& in)
{
    return in.text(in.rawShort());
}

void writeText(BitWriter& out, std::string_view text)
{
    // The length counts the closing zero, so "abc" is stored as 4, the three letters and a zero.
    // The longest text that fits has 32,766 bytes.
    out.rawShort(fitted<std::int16_t>(text.size() + 1, "the length of a drawing property"));
    out.bytes(asBytes(text));
    out.byte(0);
}

void writeWideText(BitWriter& out, std::u16string_view text)
{
    // The length is in 16-bit units, zero included, and not in bytes. The plain cast is enough
    // because the callers pass short literals.
    out.rawShort(static_cast<std::uint16_t>(text.size() + 1));
    for (const char16_t unit : text)
        out.rawShort(unit);
    out.rawShort(0);
}

void writeShorts(BitWriter& out, std::initializer_list<std::uint16_t> values)
{
    for (const std::uint16_t value : values)
        out.rawShort(value);
}

void writeLongs(BitWriter& out, std::initializer_list<std::uint32_t> values)
{
    for (const std::uint32_t value : values)
        out.rawLong(value);
}

void writeDays(BitWriter& out, double days)
{
    const JulianDate date = JulianDate::fromDays(days);
    writeLongs(out, {static_cast<std::uint32_t>(date.day), static_cast<std::uint32_t>(date.millisecond)});
}

double created(const HeaderVariables& variables)
{
    // Universal time comes first; zero means that it is unset, and local time then takes its
    // place.
    return variables.tducreate != 0 ? variables.tducreate : variables.tdcreate;
}

double saved(const HeaderVariables& variables)
{
    return variables.tduupdate != 0 ? variables.tduupdate : variables.tdupdate;
}

Bytes encodeSummaryInfo(const OdDbSummaryInfo& summary, const HeaderVariables& variables)
{
    BitWriter out;
    for (const auto text : kSummaryTexts)
        writeText(out, summary.*text);
    for (const double days : {variables.tdindwg, created(variables), saved(variables)})
        writeDays(out, days);
    out.rawShort(fitted<std::int16_t>(summary.custom.size(), "the number of drawing properties"));
    for (const auto& [name, value] : summary.custom) {
        writeText(out, name);
        writeText(out, value);
    }
    writeLongs(out, {0, 0});
    return out.take();
}

Bytes encodeTemplate(const HeaderVariables& variables)
{
    BitWriter out;
    // The leading 0 is the length of an empty text, which readMeasurement steps over with readText
    // before it takes the flag.
    writeShorts(out, {0, variables.measurement != 0});
    return out.take();
}

/// With the counters of a first save. No reader needs the rest, which is what real files hold.
Bytes encodeAuxiliaryHeader(const NewSections& sections, const HeaderVariables& variables)
{
    const std::uint16_t version = sections.header.versionNumber, maintenance = sections.header.maintenance;
    // The handle seed is the first of the key handles, so this depends on their order.
    const std::uint64_t seed = sections.keyHandles.front();
    BitWriter out;
    out.bytes(Bytes{0xFF, 0x77, 0x01});
    writeShorts(out, {version, maintenance});
    writeLongs(out, {1, UINT32_MAX});
    writeShorts(out, {1, 0, 0, 0, version, maintenance, version, maintenance, 5, 0x893, 5, 0x893, 0, 1});
    writeLongs(out, {0, 0, 0, 0, 0});
    writeDays(out, created(variables));
    writeDays(out, saved(variables));
    // The seed is stored in 32 bits: 0x7FFFFFFF still goes out as it is, while 0x80000000 becomes
    // 0xFFFFFFFF.
    writeLongs(out, {seed <= INT32_MAX ? static_cast<std::uint32_t>(seed) : UINT32_MAX, 0});
    writeShorts(out, {0, 1});
    writeLongs(out, {0, 0, 0, 1, 0, 0, 0, 0});
    return out.take();
}

Bytes encodeFreeSpace(const NewSections& sections, const HeaderVariables& variables)
{
    constexpr std::uint64_t kSizeClasses[] = {0x32, 0x64, 0x200, UINT32_MAX};
    BitWriter out;
    writeLongs(out, {0, static_cast<std::uint32_t>(sections.locations.size())});
    writeDays(out, saved(variables));
    out.rawLong(0);
    // The count precedes the sizes and follows the array, so a size can be added in one place.
    out.byte(std::size(kSizeClasses));
    for (const std::uint64_t size : kSizeClasses)
        out.rawLongLong(size);
    return out.take();
}

Bytes encodeApplicationInfo()
{
    constexpr std::uint32_t kFormat = 3;
    constexpr std::size_t kKindSize = 16;
    constexpr std::u16string_view kTexts[] = {
        u"1.0", u"Saved by zkxfiles",
        u"<ProductInformation name =\"zkxfiles\" build_version=\"1.0\" registry_version=\"1.0\" "
        u"install_id_string=\"zkxfiles\" registry_localeID=\"1033\"/>"};
    BitWriter out;
    out.rawLong(kFormat);
    writeWideText(out, u"AppInfoDataList");
    out.rawLong(std::size(kTexts));
    for (const std::u16string_view text : kTexts) {
        out.zeros(kKindSize);
        writeWideText(out, text);
    }
    return out.take();
}

Bytes encodeLongs(std::initializer_list<std::uint32_t> values)
{
    BitWriter out;
    writeLongs(out, values);
    return out.take();
}

} // namespace

OdDbSummaryInfo readSummaryInfo(ByteSpan section)
{
    OdDbSummaryInfo summary;
    BitReader in(section);
    for (const auto text : kSummaryTexts)
        summary.*text = readText(in);
    // The times are passed over, as the summary has no fields for them; skip counts in bits, hence
    // the 8.
    in.skip(kSummaryTimesSize * 8);
    // The braces matter: they make the two reads run from left to right, name before value, which
    // function arguments in parentheses would not ensure.
    for (unsigned count = in.rawShort(); count != 0; --count)
        summary.custom.push_back({readText(in), readText(in)});
    return summary;
}

std::int16_t readMeasurement(ByteSpan templateSection)
{
    BitReader in(templateSection);
    readText(in);
    return in.rawShort() != 0;
}

void addSmallSections(NewSections& sections, const HeaderVariables& variables, const OdDbSummaryInfo& summary)
{
    sections.drawingTemplate = encodeTemplate(variables);
    if (sections.header.release >= Release::R2000)
        sections.auxiliaryHeader = encodeAuxiliaryHeader(sections, variables);
    // The template goes into every release and the auxiliary header into R2000 and later; what
    // follows is for R2004 and later.
    if (sections.header.release < Release::R2004)
        return;
    sections.summaryInfo = encodeSummaryInfo(summary, variables);
    sections.freeSpace = encodeFreeSpace(sections, variables);
    sections.applicationInfo = encodeApplicationInfo();
    sections.fileDependencies = encodeLongs({0, 0});
    sections.revisionHistory = encodeLongs({0, 0, 1, 0});
}

} // namespace zkx::dwg
