/*
 * Checks the run-time classes, service dictionary, memory stream, handles and colours that the
 * rest of the kit builds on. Class descriptors are shared by the whole process, so a test that
 * hangs an extension on one takes it off again before it ends.
 */
#include "kit/base/entity_color.h"
#include "kit/base/handle.h"
#include "kit/base/memory_stream.h"
#include "kit/base/registry.h"
#include "tests/kit/base/errors.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

using test::errorOf;

struct Animal : OdRxDerived<Animal> {
    // create<Animal>() finds its provider under this name, so it must match the key given to
    // putAt().
    static constexpr std::string_view kClassName = "Animal";
};
struct Dog : OdRxDerived<Dog, Animal> {
    static constexpr std::string_view kClassName = "Dog";
};
struct Voice : OdRxDerived<Voice> {
    static constexpr std::string_view kClassName = "Voice";
};

TEST(RuntimeClass, CastsFollowTheHierarchy)
{
    const auto dog = Dog::createObject();
    const auto animal = Animal::createObject();
    EXPECT_EQ(Animal::cast(dog.get()), dog.get());
    EXPECT_EQ(Dog::cast(animal.get()), nullptr);
    // The checked cast lets null through and raises an error only for an object of the wrong
    // class.
    EXPECT_EQ(Dog::checkedCast(nullptr), nullptr);
    EXPECT_EQ(errorOf([&] { Dog::checkedCast(animal.get()); }), OdResult::NotThatKindOfClass);
}

TEST(RuntimeClass, TheNearestProtocolExtensionServes)
{
    const auto general = Voice::createObject();
    const auto bark = Voice::createObject();
    const Dog dog;

    // Both classes carry an extension for the same protocol. A Dog is asked first and Animal
    // serves once Dog's is removed.
    Animal::desc()->addX(Voice::desc(), general);
    Dog::desc()->addX(Voice::desc(), bark);
    EXPECT_EQ(dog.queryX<Voice>(), bark.get());
    Dog::desc()->delX(Voice::desc());
    EXPECT_EQ(dog.queryX<Voice>(), general.get());
    Animal::desc()->delX(Voice::desc());
    EXPECT_EQ(dog.queryX<Voice>(), nullptr);
    // Only the local pointer is left, so delX() gave up the reference that addX() took.
    EXPECT_EQ(general->numRefs(), 1u);
}

TEST(RuntimeClass, AClassMadeAtRunTimeServesAsAProtocolUntilItEnds)
{
    OdRxClass* const howling = odNewRxClass("Howling", OdRxObject::desc(), nullptr);
    // The name alone decides; a different parent does not make it another class.
    EXPECT_EQ(errorOf([] { odNewRxClass("Howling", Voice::desc(), nullptr); }), OdResult::DuplicateKey);
    const auto howl = Voice::createObject();
    const Dog dog;
    Animal::desc()->addX(howling, howl);
    EXPECT_EQ(dog.queryX(howling), howl.get());
    // The extension comes off before its protocol class is deleted, or Animal would keep an entry
    // for a class that is gone.
    EXPECT_EQ(Animal::desc()->delX(howling), howl);
    odDeleteRxClass(howling);

    OdRxClass* const again = odNewRxClass("Howling", OdRxObject::desc(), nullptr); // the name is free again
    EXPECT_EQ(again->name(), "Howling");
    odDeleteRxClass(again);
}

TEST(RuntimeClass, AnObjectWhoseClassIsGoneIsOfNoKind)
{
    struct Orphan : OdRxObject {
        OdRxClass* isA() const override { return nullptr; }
    };
    const Orphan orphan;
    EXPECT_FALSE(orphan.isKindOf(OdRxObject::desc()));
    EXPECT_EQ(orphan.queryX(Voice::desc()), nullptr);
}

TEST(ServiceDictionary, CreatesTheRegisteredProvider)
{
    OdRxServiceDictionary services;
    EXPECT_FALSE(services.create<Animal>());
    services.putAt("Animal", Dog::desc());
    // The request is for an Animal, and the class registered under that name makes a Dog.
    EXPECT_EQ(services.create<Animal>()->isA(), Dog::desc());
    EXPECT_EQ(services.remove("Animal"), Dog::desc());
    EXPECT_FALSE(services.create<Animal>());
}

TEST(Stream, EveryPositionUpToTheLengthIsValidAndNoOther)
{
    OdMemoryStream stream(asBytes("abcd"));
    // From the end, the offset counts backwards: 4 - 1 is 3, the last byte.
    EXPECT_EQ(stream.seek(1, SeekOrigin::End), 3u);
    EXPECT_EQ(stream.getByte(), 'd');
    EXPECT_TRUE(stream.isEof());
    EXPECT_EQ(errorOf([&] { stream.getByte(); }), OdResult::EndOfFile);
    EXPECT_EQ(errorOf([&] { stream.seek(5, SeekOrigin::Start); }), OdResult::EndOfFile);
    // The position is 4 after the last byte was read, so this would lead to -1.
    EXPECT_EQ(errorOf([&] { stream.seek(-5, SeekOrigin::Current); }), OdResult::EndOfFile);
}

TEST(Handle, HasSixtyFourBits)
{
    EXPECT_EQ(OdDbHandle::fromString("00fedcba9876543210").toString(), "FEDCBA9876543210");
    EXPECT_TRUE(OdDbHandle::fromString("").isNull());
    EXPECT_EQ(OdDbHandle::fromString("2aF;7").value(), 0x2AFu); // the digits end at the first other character
}

TEST(Color, ATrueColourHasTheNearestIndexAsItsStandIn)
{
    // The red, green and blue here are 254, 64 and 1; index 20 is the nearest, and the word itself
    // is kept unchanged.
    const OdCmColor color = OdCmColor::fromWord(0xC2FE4001);
    EXPECT_EQ(color.colorIndex(), 20); // (255, 63, 0)
    EXPECT_EQ(color.word(), 0xC2FE4001);
    EXPECT_EQ(OdCmColor::fromIndex(29).rgb(), (OdRgb{76, 47, 38}));
    EXPECT_TRUE(OdCmColor::fromWord(0xC3000100).isByLayer());
}

} // namespace
} // namespace zkx
