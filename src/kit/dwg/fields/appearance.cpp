/*
 * Translates colours and lineweights between the database and the codes of the file. Each colour
 * has a reader and a writer that must agree on the order of fields and on the flags that announce
 * them. Before R2004 both handle a bare index; from then on, flags say which optional parts
 * follow. An entity may instead refer to a book colour object, which is looked up by name when
 * writing and copied from when reading.
 */
#include "kit/dwg/fields/appearance.h"

#include "kit/db/objects/data_objects.h"

namespace zkx::dwg {
namespace {

constexpr std::uint8_t kHasName = 1, kHasBook = 2;

constexpr std::uint16_t kIndexMask = 0x1FF;
constexpr std::uint16_t kHasTransparency = 0x2000, kFromBook = 0x4000, kTrueColor = 0x8000;

constexpr std::int16_t kLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                         53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
/// ByLayer has the index after this one, then ByBlock and the default.
constexpr int kSpecialWeightBase = 28;

// Copies colour and name from the object. If `id` does not open as a colour, the properties keep
// what the index gave them.
void takeBookColor(OdDbObjectId id, OdDbEntityProperties& properties)
{
    const auto* bookColor = id.openObject<OdDbColor>();
    if (!bookColor)
        return;
    const BookColorFields& fields = bookColor->fields();
    properties.color = fields.color;
    properties.rare.edit().colorName = fields.book.empty() ? fields.name : fields.book + '$' + fields.name;
}

OdDbObjectId findBookColor(const OdDbDatabase& database, const OdDbEntityProperties& properties)
{
    if (properties.rare->colorName.empty() || !properties.color.isByColor())
        return {};
    const OdDbDictionary* colors = database.findNamedDictionary(root_key::kColors);
    const auto* found = colors ? colors->getAt(properties.rare->colorName).openObject<OdDbColor>() : nullptr;
    // The name alone is not enough: an entity whose RGB value differs from the book's entry must
    // not refer to it, or it would be read back with the book's colour.
    return found && found->fields().color.rgb() == properties.color.rgb() ? found->objectId() : OdDbObjectId();
}

} // namespace

void transferColor(FieldReader& in, OdCmColor& color, OdString& name, OdString& book)
{
    color = OdCmColor::fromIndex(static_cast<std::int16_t>(in.data().bitShort()));
    if (in.before(Release::R2004))
        return;
    // A word of zero leaves the colour that the index gave.
    if (const std::uint32_t word = in.data().bitLong())
        color = OdCmColor::fromWord(word);
    const std::uint8_t names = in.data().byte();
    if (names & kHasName)
        in.text(name);
    if (names & kHasBook)
        in.text(book);
}

void transferColor(FieldWriter& out, OdCmColor color, const OdString& name, const OdString& book)
{
    if (out.before(Release::R2004))
        return out.data().bitShort(static_cast<std::uint16_t>(color.colorIndex()));
    // The index is left at zero because the word that follows carries the colour.
    out.data().bitShort(0);
    out.data().bitLong(color.word());
    out.data().byte((name.empty() ? 0 : kHasName) | (book.empty() ? 0 : kHasBook));
    if (!name.empty())
        out.text(name);
    if (!book.empty())
        out.text(book);
}

void transferEntityColor(FieldReader& in, OdDbEntityProperties& properties)
{
    const std::uint16_t stored = in.data().bitShort();
    if (in.before(Release::R2004))
        return properties.color.setColorIndex(static_cast<std::int16_t>(stored));

    // The upper bits are flags, so they are masked off before the index is used. For example,
    // 0xA001 is index 1 with a true colour and a transparency.
    const auto index = static_cast<std::int16_t>(stored & kIndexMask);
    properties.color.setColorIndex(index);
    // The book flag is tested first, since the writer sets the true colour flag along with it but
    // then stores a reference and no word.
    if (stored & kFromBook) {
        OdDbObjectId bookColor;
        in.hardPointer(bookColor);
        takeBookColor(bookColor, properties);
    } else if (stored & kTrueColor) {
        properties.color = OdCmColor::fromWord(in.data().bitLong());
    }
    // Keeps the stored index beside the RGB value. ByBlock and ByLayer are left out, as they are
    // no palette entries.
    if (properties.color.isByColor() && index > OdCmColor::kByBlock && index < OdCmColor::kByLayer)
        properties.color = OdCmColor::fromRgb(properties.color.rgb(), index);
    if (stored & kHasTransparency)
        properties.rare.edit().transparency = in.data().bitLong();
}

void transferEntityColor(FieldWriter& out, const OdDbEntityProperties& properties)
{
    const auto index = static_cast<std::uint16_t>(properties.color.colorIndex());
    if (out.before(Release::R2004))
        return out.data().bitShort(index);

    const OdDbObjectId bookColor = findBookColor(out.context().database, properties);
    const std::optional<std::uint32_t>& transparency = properties.rare->transparency;
    // The flags must match the fields written below, because the reader decides by them what to
    // read next.
    out.data().bitShort((index & kIndexMask) | (properties.color.isByColor() ? kTrueColor : 0) |
                        (bookColor ? kFromBook : 0) | (transparency ? kHasTransparency : 0));
    if (bookColor)
        out.hardPointer(bookColor);
    else if (properties.color.isByColor())
        out.data().bitLong(properties.color.word());
    if (transparency)
        out.data().bitLong(*transparency);
}

std::uint8_t lineWeightIndex(std::int16_t weight)
{
    // Negative weights are the special ones: -1 becomes 29, -2 becomes 30, and anything from -3
    // down becomes 31, which still fits five bits.
    if (weight < 0)
        return static_cast<std::uint8_t>(kSpecialWeightBase - std::max(weight, kLineWeightDefault));
    // On a tie the first, thinner weight wins: 19 lies between 18 and 20 and gives index 5, which
    // is 18.
    const auto* nearest =
        std::ranges::min_element(kLineWeights, {}, [&](int standard) { return std::abs(standard - weight); });
    return static_cast<std::uint8_t>(nearest - kLineWeights);
}

std::int16_t lineWeightOf(unsigned index)
{
    index &= kLineWeightIndexMask;
    if (index < std::size(kLineWeights))
        return kLineWeights[index];
    // Reverses the special indices, so 30 gives -2. The indices 24 to 28 have no weight and are
    // read as ByLayer.
    return index > kSpecialWeightBase ? static_cast<std::int16_t>(kSpecialWeightBase - static_cast<int>(index))
                                      : kLineWeightByLayer;
}

} // namespace zkx::dwg
