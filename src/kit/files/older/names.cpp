/*
 * Gives symbol names the plain form used before R2000: upper case, a small set of characters and a
 * limited length. Each table is fitted on its own, and a plain name that is already taken gets a
 * number. Layers and applications are fitted last, because their maps from old to new names are
 * then applied to the extended data of the objects and their sub-entities.
 */
#include "kit/files/older/version_fit.h"

#include "kit/db/sub_entities.h"
#include "platform/text_escapes.h"

#include <unordered_map>

namespace zkx {
namespace {

// Counts the bytes of the spelling, not the characters.
constexpr std::size_t kMaxNameSize = 31;

using Renamings = std::unordered_map<OdString, OdString, HashIgnoreCase, EqualIgnoreCase>;

/// A star in front marks a name that the format makes, and a bar parts an external reference's name from its record's.
char plainCharacter(char c, bool isFirst)
{
    // A space, or a star further in, ends as an underscore: `Wall *1` becomes `WALL__1`.
    const char upper = toUpperAscii(c);
    const bool isAllowed = (upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') || c == '$' || c == '-' ||
                           c == '|' || (c == '*' && isFirst);
    return isAllowed ? upper : '_';
}

/// Characters beyond ASCII stay as they are spelt, and are never cut in two.
OdString plainName(std::string_view name, std::size_t maxSize, CodePage page)
{
    OdString plain;
    while (!name.empty()) {
        const std::string_view before = name;
        // Takes one character off the front of `name`; what `before` has in addition is its
        // spelling, which can be several bytes long.
        const char32_t character = takeDrawingCharacter(name, page);
        const OdString spelling = character < 0x80
                                      ? OdString(1, plainCharacter(static_cast<char>(character), plain.empty()))
                                      : OdString(before.substr(0, before.size() - name.size()));
        // Stops at the first character that does not fit, even if a shorter one follows: after 28
        // bytes of 31, one spelt in seven ends the name.
        if (plain.size() + spelling.size() > maxSize)
            break;
        plain += spelling;
    }
    return plain;
}

// `lastNumber` runs on through a table, so a later clash does not start again at 1. The name is
// cut anew for each number to leave it room: with `_12`, 28 bytes remain.
OdString freePlainName(const OdDbSymbolTable& table, std::string_view name, CodePage page, unsigned& lastNumber)
{
    OdString plain = plainName(name, kMaxNameSize, page);
    while (table.has(plain)) {
        const OdString number = "_" + std::to_string(++lastNumber);
        plain = plainName(name, kMaxNameSize - number.size(), page) + number;
    }
    return plain;
}

template <class Record> Renamings fitNames(OdDbTableOf<Record>& table, CodePage page)
{
    Renamings renamings;
    unsigned lastNumber = 0;
    for (Record& record : table.records()) {
        const OdString& name = record.getName();
        OdString plain = plainName(name, kMaxNameSize, page);
        // A change of case alone needs no search, as the record itself holds that name. Next to a
        // record `A_B`, `a b` becomes `A_B_1`.
        if (!equalsIgnoreCase(plain, name))
            plain = freePlainName(table, name, page, lastNumber);
        if (plain != name) {
            // `name` may refer into the record, so the map must take the old name before the
            // record gets the new one.
            renamings.try_emplace(name, plain);
            record.setNameAsRead(std::move(plain));
        }
    }
    return renamings;
}

// Finds the name in any case; one that is not in the map stays as it is.
void rename(OdString& name, const Renamings& renamings)
{
    if (const auto found = renamings.find(name); found != renamings.end())
        name = found->second;
}

/// Extended data names applications and layers, where all else has ids.
void renameIn(OdXData& groups, const Renamings& applications, const Renamings& layers)
{
    for (OdXDataGroup& group : groups) {
        rename(group.application, applications);
        for (OdResBuf& item : group.items)
            if (auto* layer = item.groupCode == xdata::kLayerName ? std::get_if<OdString>(&item.value) : nullptr)
                rename(*layer, layers);
    }
}

void fitMlineStyleNames(OdDbDatabase& database)
{
    OdDbDictionary& styles = database.namedDictionary(root_key::kMlineStyles);
    for (const auto& [key, id] : styles.entries()) {
        auto* style = id.openObject<OdDbMlineStyle>();
        const OdString plain = plainName(key, kMaxNameSize, database.codePage());
        // A style keeps its name when another one already has the plain form. Otherwise the key
        // and the style's own name change together.
        if (style && (!styles.getAt(plain) || styles.getAt(plain) == id)) {
            styles.rename(id, plain);
            style->fields().name = plain;
        }
    }
}

} // namespace

void fitNamesToVersion(OdDbDatabase& database, OdDwgVersion version)
{
    if (layoutVersion(version) >= OdDwgVersion::R2000)
        return;

    const CodePage page = database.codePage();
    // The maps of these tables are dropped, since the walk below looks up layers and applications
    // only.
    const auto fitAll = [&](auto&... tables) { (fitNames(tables, page), ...); };
    fitAll(database.blocks(), database.linetypes(), database.textStyles(), database.dimStyles(), database.views(),
           database.coordinateSystems(), database.viewports());
    fitMlineStyleNames(database);

    const Renamings layers = fitNames(database.layers(), page);
    const Renamings applications = fitNames(database.regApps(), page);
    database.forEachObject([&](OdDbObject& object) {
        if (object.attachments().isSet())
            renameIn(object.attachments().edit().xData, applications, layers);
        forEachSubEntity(object, [&](OdDbSubEntity& part) {
            if (part.xData.isSet())
                renameIn(part.xData.edit(), applications, layers);
        });
    });
}

} // namespace zkx
