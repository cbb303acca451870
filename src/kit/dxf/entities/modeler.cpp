/*
 * Maps the modeler data of regions, bodies and solids to DXF text and back. The text is stored
 * with its characters mirrored and split into lines, and a long line is split again into several
 * groups. Both directions go through one lambda, which picks the overload for Input or Output.
 */
#include "kit/base/stream.h"
#include "kit/db/entities/modeler_entity.h"
#include "kit/db/sat_mirror.h"
#include "kit/dxf/description.h"

namespace zkx::dxf {
namespace {

constexpr int kLineCode = 1;
constexpr int kContinuationCode = 3;
constexpr std::size_t kLongestPart = 255;

void transfer(const Input& in, OdDbAcisData& model)
{
    std::string raw;
    const TextCoding coding{.form = in.source().coding.form};
    OdBinaryData text;
    in.forEach(kLineCode, [&](const Input& line) {
        raw.clear();
        // A line opens with code 1 and goes on in groups of code 3. They are joined raw and
        // decoded together, so a character split between two groups still comes out whole.
        for (const Group& group : line.groups())
            if (group.code == kLineCode || group.code == kContinuationCode)
                raw += group.raw;
        std::ranges::copy(coding.decode(raw), std::back_inserter(text));
        text.push_back('\n');
    });
    mirrorCharacters(text);
    model.assign(std::move(text));
}

void writeLine(const Output& out, std::string_view line)
{
    // A line of 600 single-byte characters becomes parts of 255, 255 and 90 under codes 1, 3 and
    // 3. An empty line writes nothing.
    for (int groupCode = kLineCode; !line.empty(); groupCode = kContinuationCode) {
        const std::size_t length = out.groups().coding().fittingLength(line, kLongestPart);
        out.value(groupCode, line.substr(0, length));
        line.remove_prefix(length);
    }
}

/// Binary data that no modeler can turn into text has no form in these versions, and leaves the entity empty.
void transfer(const Output& out, const OdDbAcisData& model)
{
    OdBinaryData text = model.savedAs(OdDbAcisData::dxfFormat(out.target().version));
    if (OdDbAcisData::isBinary(text))
        return;
    // Mirroring has to leave line breaks alone, as the split below looks for them afterwards.
    mirrorCharacters(text);
    for (std::string_view rest = asText(text); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
        writeLine(out, line);
        // One break character is dropped with each line, so a CR LF pair leaves an empty line
        // between, which `writeLine` skips. The minimum covers a last line without a break.
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    }
}

constexpr auto kDescriptions = describe<OdDbRegion, OdDbBody, OdDb3dSolid>([](const auto& entityGroups, auto& entity) {
    constexpr int kTextFormat = 1;
    const auto io = entityGroups.subclass("AcDbModelerGeometry");
    io.constant(70, kTextFormat);
    transfer(io, entity.fields().model);
});

} // namespace

std::span<const Description> modelerDescriptions()
{
    return kDescriptions;
}

} // namespace zkx::dxf
