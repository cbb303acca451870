/*
 * Exports documents made of texts, block references and dimensions, and checks the entities that
 * come out. Most tests set a few fields of a source object, wrap it in Exported and read the
 * resulting entity by its index. Several use kFromBelow as the extrusion, which shows whether
 * points are converted between world and plane coordinates. The dimension tests share one set of
 * points and compare overrides as a map from code to value.
 */
#include "kit/db/dimension_overrides.h"
#include "tests/export/exported.h"

#include <map>

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Field = DocDimOverrides::Field;
using Kind = DocDimension::Kind;

TEST(ExportTexts, TheAnchorIsThePointThatTheJustificationUses)
{
    struct Case {
        int horizontal, vertical;
        OdDbTextHorzMode horizontalMode;
        OdDbTextVertMode verticalMode;
        double alignmentX;
    };
    using H = OdDbTextHorzMode;
    using V = OdDbTextVertMode;
    // The last column tells the source of the alignment point: 9 is the x of secondPoint, 1 that
    // of the anchor. The row with 6 and 100, for example, becomes Center and Middle and aligns at
    // the anchor.
    for (const Case& c : {Case{0, 24, H::Left, V::Baseline, 9},
                          {1, 24, H::Left, V::Baseline, 9},
                          {2, 16, H::Right, V::Bottom, 1},
                          {6, 100, H::Center, V::Middle, 1},
                          {103, 0, H::Aligned, V::Baseline, 9},
                          {105, 8, H::Fit, V::Baseline, 9}}) {
        const Exported drawing({with<DocText>([&](auto& text) {
            text.horizontal = static_cast<DocText::Horizontal>(c.horizontal);
            text.vertical = static_cast<DocText::Vertical>(c.vertical);
            text.anchor = {1, 2, 5};
            text.secondPoint = {9, 2, 0};
        })});

        const auto& text = drawing.at<OdDbText>(0);
        EXPECT_EQ(text.horizontalMode(), c.horizontalMode);
        EXPECT_EQ(text.verticalMode(), c.verticalMode);
        EXPECT_THAT(text.position(), isAt(1, 2, 5));
        // The height is 5 in every row, so it comes from the anchor even where x is taken from
        // secondPoint, whose z is 0.
        EXPECT_THAT(text.alignmentPoint(), isAt(c.alignmentX, 2, 5));
    }
}

TEST(ExportTexts, TheStyleGivesAMissingHeightAndUnderlinesAllButAttributes)
{
    DocAttribDef definition;
    definition.text = definition.value = "ABC";
    // Height 0 counts as missing and is replaced by the fixed height of the style, 2.5.
    definition.height = 0;
    definition.addProperty(DocAttribDef::kConstantProperty, {PropertyKind::Integer, 1});
    const auto text = [](const char* characters) { return with<DocText>([&](auto& t) { t.text = characters; }); };
    DocumentBuilder document({text("ABC"), text("%%uABC"), definition});
    document.textStyles.emplace_back().fontStyle = DocTextStyle::kUnderlined;
    document.textStyles.back().fixedHeight = 2.5;
    const Exported drawing(document);

    // The style's underline becomes a %%U in front of the text. A text that already starts with
    // %%u gets no second one, and the attribute definition keeps its text as it is.
    EXPECT_EQ(drawing.at<OdDbText>(0).textString(), "%%UABC");
    EXPECT_EQ(drawing.at<OdDbText>(1).textString(), "%%uABC");
    EXPECT_EQ(drawing.at<OdDbText>(2).textString(), "ABC");
    EXPECT_EQ(drawing.at<OdDbText>(2).height(), 2.5);
    EXPECT_TRUE(drawing.at<OdDbAttributeDefinition>(2).isConstant());
}

TEST(ExportReferences, AReferenceFindsALaterBlockAndKeepsItsPlaceInTheWorld)
{
    const auto insert = with<DocInsert>([](auto& i) {
        i.blockName = "later";
        i.position = {1, 2, 3};
        i.extrusion = i.attributes.emplace_back().extrusion = kFromBelow;
        i.attributes.back().anchor = {4, 5, 3};
    });
    DocumentBuilder document;
    // "first" comes ahead of the block it refers to, so the reference can't rely on "later" having
    // been filled already.
    document.addBlock("first", {insert});
    document.addBlock("later");
    const Exported drawing(document);

    const auto& reference = drawing.at<OdDbBlockReference>(0, drawing->blocks().getIdAt("first"));
    EXPECT_EQ(symbolName(reference.blockTableRecord()), "later");
    // The document gives world points, while the fields hold coordinates in the plane of the
    // extrusion. Seen from below, x and z change sign and y stays: (1, 2, 3) becomes (-1, 2, -3).
    EXPECT_THAT(reference.fields().position, isAt(-1, 2, -3));
    EXPECT_THAT(reference.attributes().at(0)->OdDbText::fields().alignmentPoint, isAt(-4, 5, -3));
    EXPECT_EQ(reference.attributes().at(0)->ownerId(), reference.objectId());
}

TEST(ExportReferences, OneWithoutABlockOrAScaleIsDropped)
{
    // The first insert is left at its defaults. The second has a block to refer to, but its z
    // scale is 0.
    DocumentBuilder document({DocInsert(), with<DocInsert>([](auto& insert) {
                                  insert.blockName = "B";
                                  insert.scale = {2, 2, 0};
                              })});
    document.addBlock("B");
    EXPECT_THAT(Exported(document).kinds(), IsEmpty());

    // One reference appears once a block of this name exists, so the first insert was missing only
    // its block; its default scale is usable.
    document.addBlock("ZKDIM_NONE");
    EXPECT_THAT(Exported(document).kinds(), ElementsAre(OdDbKind::BlockReference));
}

// The points differ in every coordinate that the tests look at, so a result tells which point it
// was taken from.
DocDimension dimension(std::uint32_t kindWord)
{
    return with<DocDimension>([&](auto& d) {
        d.kindWord = kindWord;
        d.point2 = {10, 3};
        d.textPosition = {7, 7};
        d.point6 = {3, 5};
    });
}

TEST(ExportDimensions, FlagsDoNotHideTheKindAndEachKindKeepsItsPlane)
{
    DocEntities dimensions;
    // The low bits select the kind and the higher ones are flags: 0x20 is kind 0, 0x41 kind 1 and
    // 0x84 kind 4. Kinds 2 and 6 yield no entity, so seven sources leave five dimensions.
    for (const std::uint32_t kindWord : {0x20, 0x41, 2, 3, 0x84, 5, 6}) {
        DocDimension source = dimension(kindWord);
        source.extrusion = kFromBelow;
        dimensions.push_back(source);
    }
    const Exported drawing(dimensions);

    using enum OdDbKind;
    EXPECT_THAT(drawing.kinds(), ElementsAre(RotatedDimension, AlignedDimension, DiametricDimension, RadialDimension,
                                             Angular3PointDimension));
    for (const OdDbEntity& entity : drawing->modelSpace().entities())
        EXPECT_THAT(entity.normal(), isAt(0, 0, -1));
    // Takes x from point2, (10, 3), and y from point6, (3, 5).
    EXPECT_THAT(drawing.at<OdDbRotatedDimension>(0).dimLinePoint(), isAt(10, 5, 0));
    EXPECT_TRUE(drawing.at<OdDbDimension>(1).isUsingDefaultTextPosition());
    EXPECT_FALSE(drawing.at<OdDbDimension>(2).isUsingDefaultTextPosition());
    // Without the 0x80 flag the diametric text is placed halfway between the origin and point6:
    // (3, 5) halved. The radial dimension has the flag and keeps the (7, 7) it was given.
    EXPECT_THAT(drawing.at<OdDbDimension>(2).textPosition(), isAt(1.5, 2.5, 0));
    EXPECT_THAT(drawing.at<OdDbDimension>(3).textPosition(), isAt(7, 7, 0));
    // The helper sets no point for this one, and it is expected slightly off the origin, not on
    // it.
    EXPECT_THAT(drawing.at<OdDb3PointAngularDimension>(4).xLine1Point(), isAt(1e-8, 1e-8, 1e-8));
}

/// The numeric overrides that a dimension of that kind gets, by their codes.
std::map<int, double> overridesOf(Kind kind, DocDimOverrides values, std::initializer_list<Field> fields)
{
    DocDimension source = dimension(static_cast<std::uint32_t>(kind));
    source.overrides = values;
    for (const Field field : fields)
        source.overrides.mark(field);

    // A map is sorted by code, so the expected pairs below must be listed in ascending order,
    // whatever the order of the fields.
    std::map<int, double> found;
    // Items that are not real are read as 16-bit integers, so this suits only overrides of these
    // two types.
    for (const auto& [code, item] : dimensionOverrides(Exported({source}).at(0)))
        found[code] = item.groupCode == xdata::kReal ? item.getDouble() : item.getInt16();
    return found;
}

TEST(ExportDimensions, OverridesBecomeTheDrawingsVariables)
{
    // The mark is what counts: ExtensionLinesShown is given no value here and still yields code
    // 75.
    EXPECT_THAT(overridesOf(Kind::Rotated, {.dimexe = 0.7}, {Field::Dimexe, Field::ExtensionLinesShown}),
                ElementsAre(Pair(44, 0.7), Pair(75, 1)));
    // Two fields fill three codes: dimdec gives the 3 at 271, and the 1 of dimadec stands at both
    // 179 and 272.
    EXPECT_THAT(overridesOf(Kind::Rotated, {.dimdec = 3, .dimadec = 1}, {Field::Dimdec, Field::Dimadec}),
                ElementsAre(Pair(179, 1), Pair(271, 3), Pair(272, 1)));
    // dimtol is a switch, so 9 is written as 1. The arrow block "nope" doesn't exist in the
    // drawing and its override is left out.
    EXPECT_THAT(overridesOf(Kind::Rotated, {.dimtol = 9, .dimblk{"nope"}}, {Field::Dimtol, Field::Dimblk}),
                ElementsAre(Pair(71, 1)));
}

TEST(ExportDimensions, WithAnyOverrideHorizontalAndRadialTextStandsInTheLine)
{
    // An aligned dimension has its dimtad of 1 turned into 0 at code 77, unless Dimtih is marked
    // as well: then 77 keeps the 1 and 73 is written too.
    EXPECT_THAT(overridesOf(Kind::Aligned, {.dimtad = 1}, {Field::Dimtad}), ElementsAre(Pair(77, 0)));
    EXPECT_THAT(overridesOf(Kind::Aligned, {.dimtad = 1}, {Field::Dimtad, Field::Dimtih}),
                ElementsAre(Pair(73, 0), Pair(77, 1)));
    // The scale is the only field marked, yet a 0 at code 77 joins it. With no field marked, the
    // next check finds nothing added.
    EXPECT_THAT(overridesOf(Kind::Radial, {.dimscale = 2}, {Field::Dimscale}), ElementsAre(Pair(40, 2), Pair(77, 0)));
    EXPECT_THAT(overridesOf(Kind::Radial, {}, {}), IsEmpty());
}

} // namespace
} // namespace zkx
