/*
 * Checks how an entity class is matched to its converter, which classes the selection accepts, and
 * how long converters live. converterOf looks up the converter through the entity's class, so it
 * works while a ConverterContext has its converters attached and fails after their release.
 * Conversion then runs through convertEntity with an ImportContext, which ties together the
 * database, archive, progress and omissions. Selection is independent of this and needs no
 * converters attached.
 */
#include "import/converters/dumpers.h"
#include "import/import_context.h"
#include "import/selection.h"
#include "tests/import/import_fixture.h"
#include "tests/kit/base/errors.h"

#include <typeinfo>

namespace zkx {
namespace {

using test::errorOf;
using testing::Each;

// Dereferencing the converter makes typeid report its dynamic class, not the base class it is held
// by. The name outlives both objects, so returning the pointer is sound. Converters must be
// attached before the call.
template <class Entity> const char* converterClassOf()
{
    const auto entity = Entity::createObject();
    return typeid(*converterOf(*entity)).name();
}

// The argument carries types alone; the braces expand them in the order of the list.
template <class... Entities> std::vector<std::string> converterClassesOf(OdDbClassList<Entities...>)
{
    return {converterClassOf<Entities>()...};
}

TEST(ConverterContext, TheNearestClassThatHasAConverterServes)
{
    ConverterContext converters;
    // Declared after the context, so it is destroyed first and detaches converters that still
    // exist.
    const ConverterScope attached(converters);
    // An attribute has no converter of its own and gets that of the text class it derives from,
    // whereas an attribute definition has one.
    EXPECT_STREQ(converterClassOf<OdDbAttribute>(), typeid(OdDbText_Dumper).name());
    EXPECT_STREQ(converterClassOf<OdDbAttributeDefinition>(), typeid(OdDbAttributeDefinition_Dumper).name());
    EXPECT_STREQ(converterClassOf<OdDbMInsertBlock>(), typeid(OdDbMInsertBlock_Dumper).name());
    EXPECT_STREQ(converterClassOf<OdDbTrace>(), typeid(OdDbTrace_Dumper).name());
    EXPECT_THAT(
        converterClassesOf(
            OdDbClassList<OdDbRotatedDimension, OdDbAlignedDimension, OdDb2LineAngularDimension, OdDbDiametricDimension,
                          OdDbRadialDimension, OdDb3PointAngularDimension, OdDbOrdinateDimension>()),
        Each(std::string(typeid(OdDbDimension_Dumper).name())));
    EXPECT_THAT(converterClassesOf(OdDbClassList<OdDbRegion, OdDbBody, OdDbXline, OdDbShape, OdDbWipeout>()),
                Each(std::string(typeid(OdDbEntity_Dumper).name())));
}

template <class Entity> bool isConvertible()
{
    return Selection::isConvertibleEntity(*Entity::createObject());
}

TEST(Selection, AKindDerivedFromAConvertibleOneIsConvertibleButOrdinateDimensionsAndTextsInPiecesAreNot)
{
    EXPECT_TRUE(isConvertible<OdDbAttribute>());
    EXPECT_TRUE(isConvertible<OdDbMInsertBlock>()) << "its own step of the preparation replaces it";
    EXPECT_TRUE(isConvertible<OdDb2LineAngularDimension>());
    // Having a converter isn't enough: ordinate dimensions share OdDbDimension_Dumper with the
    // other dimensions and are still refused here.
    EXPECT_FALSE(isConvertible<OdDbOrdinateDimension>());
    EXPECT_FALSE(isConvertible<OdDbMText>());
    EXPECT_FALSE(isConvertible<OdDbLeader>());
    EXPECT_FALSE(isConvertible<OdDbRegion>());
}

TEST(ConverterContext, EachCreationReplacesTheConvertersAndAReleaseOnlyDetachesThem)
{
    ConverterContext converters;
    const auto line = OdDbLine::createObject();
    converters.createConverters();
    const OdSmartPtr<OdDbEntity_Dumper> first = converterOf(*line);
    EXPECT_EQ(first->numRefs(), 3u); // the slot's, the class's and this one

    converters.createConverters(); // as after a call that ended without releasing them
    const OdSmartPtr<OdDbEntity_Dumper> second = converterOf(*line);
    EXPECT_NE(second, first);
    // The second creation let go of both other references, so the old converter lives on through
    // this pointer alone.
    EXPECT_EQ(first->numRefs(), 1u);
    EXPECT_EQ(second->numRefs(), 3u);

    converters.releaseConverters();
    EXPECT_EQ(OdDbEntity_Dumper::desc(), nullptr);
    EXPECT_EQ(errorOf([&] { converterOf(*line); }), OdResult::NotThatKindOfClass);
    // Release drops the reference held by the class, which is why the lookup above throws. The
    // context's slot keeps its own until converters are created again or the context goes.
    EXPECT_EQ(second->numRefs(), 2u);
}

struct CountingMeter : OdDbHostAppProgressMeter {
    void meterProgress() override { ++steps; }
    int steps = 0;
};

using Converters = ImportTest;

// Attaches no converters itself and relies on the fixture having done so. A region falls back to
// the general entity converter and advances the meter by one step.
TEST_F(Converters, WhatHasNoConverterOfItsOwnIsCountedAndWhatIsReplacedIsNot)
{
    CountingMeter meter;
    OdDbProgressScope progress(meter, 10);
    Omissions omissions;
    ImportContext context(database, {}, archive, progress, omissions);

    const auto region = OdDbRegion::createObject();
    converterOf(*region)->convertEntity(*region, context);
    EXPECT_EQ(meter.steps, 1);
    // None of these five may advance the meter, which stays at 1. The archive position of 0 shows
    // that neither they nor the region wrote anything.
    const OdDbEntityPtr replaced[] = {OdDbProxyEntity::createObject(), OdDb3dSolid::createObject(),
                                      OdDbMInsertBlock::createObject(), OdDbLeader::createObject(),
                                      OdDbMText::createObject()};
    for (const OdDbEntityPtr& entity : replaced)
        converterOf(*entity)->convertEntity(*entity, context);
    EXPECT_EQ(meter.steps, 1);
    EXPECT_EQ(archive.position(), 0u);
}

} // namespace
} // namespace zkx
