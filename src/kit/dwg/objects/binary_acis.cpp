/*
 * Measures ACIS data by walking its tagged values, since no length is stored before it. Reading
 * walks on a copy of the reader, then takes the distance that copy went in one piece from the
 * original. The walk must know the size of each value it passes, so an unknown tag ends it and the
 * rest of the record is taken instead. Writing copies the data and closes it with the marker.
 */
#include "kit/dwg/objects/binary_acis.h"

namespace zkx::dwg {
namespace {

enum class Tag : std::uint8_t {
    Char = 2,
    Short,
    Long,
    Float,
    Double,
    ShortText,
    MediumText,
    LongText,
    True,
    False,
    Pointer,
    Name,
    NamePrefix,
    SubtypeBegin,
    SubtypeEnd,
    RecordEnd,
    Literal,
    Position,
    Vector,
    Enumeration,
    Pair,
    LongLong,
};

constexpr std::size_t kSignatureSize = 15;
// Each part is a tag (0x0E for a prefix, 0x0D for the last part), a length and the text. The
// literals are split because a hex escape would otherwise swallow the E of "End" as a digit.
constexpr std::string_view kEndMarker = "\x0E\x03"
                                        "End"
                                        "\x0E\x02"
                                        "of"
                                        "\x0E\x04"
                                        "ACIS"
                                        "\x0D\x04"
                                        "data";

/// Reads the length where the value has one.
std::size_t valueSize(Tag tag, BitReader& in)
{
    using enum Tag;
    switch (tag) {
    case True:
    case False:
    case SubtypeBegin:
    case SubtypeEnd:
    case RecordEnd: return 0;
    case Char: return 1;
    case Short: return 2;
    case Long:
    case Float:
    case Pointer:
    case Enumeration: return 4;
    case Double:
    case LongLong: return 8;
    case Pair: return 16;
    case Position:
    case Vector: return 24;
    case ShortText:
    case Name:
    case NamePrefix: return in.byte();
    case MediumText: return in.rawShort();
    case LongText:
    case Literal: return in.rawLong();
    }
    throwMalformed("ACIS data has an unknown tag");
}

/// Reads the parts of a name whose first tag was `tag`, and joins them by hyphens.
std::string readName(Tag tag, BitReader& in)
{
    std::string name = in.text(in.byte());
    while (tag == Tag::NamePrefix) {
        tag = Tag{in.byte()};
        name += '-' + in.text(in.byte());
    }
    return name;
}

bool isName(Tag tag)
{
    return tag == Tag::Name || tag == Tag::NamePrefix;
}

/// Whether a marker stands next: that of the end, or that with which the model's history begins.
bool isAtMarker(BitReader in)
{
    const Bytes next = in.bytes(std::min<std::size_t>(in.bitsLeft() / 8, kEndMarker.size()));
    const std::string_view text = asText(clipped(next, 2));
    return !next.empty() && isName(Tag{next[0]}) && (text.starts_with("End") || text.starts_with("Begin"));
}

void skipData(BitReader& in)
{
    in.skip(kSignatureSize * 8);
    in.rawLong(); // the version
    std::uint32_t recordsLeft = in.rawLong();
    in.rawLongLong(); // the number of bodies, and flags
    for (;;) {
        const Tag tag{in.byte()};
        if (isName(tag)) {
            const std::string name = readName(tag, in);
            if (name.starts_with("End-of-") && name.ends_with("-data"))
                return;
            continue;
        }
        in.skip(valueSize(tag, in) * 8);
        // When the count reaches 0 with a marker next, the test on recordsLeft fails from then on
        // and only the end marker stops the walk. A header count of 0 does the same from the
        // start.
        if (tag == Tag::RecordEnd && recordsLeft != 0 && --recordsLeft == 0 && !isAtMarker(in))
            return;
    }
}

} // namespace

Bytes readBinaryAcis(BitReader& in)
{
    BitReader end = in;
    try {
        skipData(end);
    } catch (const OdError_DwgObjectImproperlyRead&) {
        return in.bytes(in.bitsLeft() / 8);
    }
    // The walk goes in whole bytes, so the distance divides by 8 even where the data starts inside
    // a byte.
    return in.bytes((end.position() - in.position()) / 8);
}

void writeBinaryAcis(BitWriter& out, ByteSpan data)
{
    out.bytes(data);
    // This keeps data that was read together with its marker from getting a second one.
    if (!asText(data).ends_with("data"))
        out.bytes(asBytes(kEndMarker));
}

} // namespace zkx::dwg
