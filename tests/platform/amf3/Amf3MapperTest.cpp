/*
 * Maps C++ structs to AMF3 objects and back through a ClassRegistry, and checks what survives and
 * what is refused. The fixture registers a small leaf, a branch that shares leaves, and the matrix
 * class; each test then makes mappers on that registry and mostly sends values through real bytes.
 * Separate mappers for writing and reading make sure that shared identity comes from the data, not
 * from a mapper's memory.
 */
#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Mapper.h"
#include "platform/amf3/MatrixClass.h"
#include "platform/geom/Matrix.h"

#include <gtest/gtest.h>

using namespace platform::amf3;

namespace {

struct Leaf {
    // The defaults differ from zero and empty, so a test can tell a member that was never read
    // from one read as such.
    std::int32_t id = -1;
    std::string name = "unnamed";
};

struct Branch {
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::shared_ptr<Leaf> favourite;
    platform::Matrix transform;
};

class Amf3Mapper : public ::testing::Test {
protected:
    void SetUp() override {
        registry.add<Leaf>(
            "test.Leaf",
            [](const Leaf& leaf, Object& out, Mapper&) {
                out.sealed.set("id", leaf.id);
                out.sealed.set("name", leaf.name);
            },
            [](const Object& in, Leaf& leaf, Mapper&) {
                readMember(in, "id", leaf.id);
                readMember(in, "name", leaf.name);
            });
        registry.add<Branch>(
            "test.Branch",
            [](const Branch& branch, Object& out, Mapper& mapper) {
                // The list and the favourite go through the same mapper, which lets it recognise a
                // leaf it has already turned into an object. With a separate mapper, the favourite
                // would be written as a second leaf.
                out.sealed.set("leaves", mapper.toObjectVector(branch.leaves, true));
                out.sealed.set("favourite", mapper.toValue(branch.favourite));
                out.sealed.set("transform", mapper.toValue(branch.transform));
            },
            [](const Object& in, Branch& branch, Mapper& mapper) {
                branch.leaves = mapper.sharedListFromValue<Leaf>(*in.member("leaves"));
                branch.favourite = mapper.sharedFromValue<Leaf>(*in.member("favourite"));
                branch.transform = mapper.fromValue<platform::Matrix>(*in.member("transform"));
            });
        registerMatrixClass(registry);
    }

    Value roundTrip(const Value& value) {
        platform::ByteArray bytes;
        Encoder::write(bytes, value);
        // Writing leaves the position behind the value, so it has to go back before the same array
        // can be read.
        bytes.setPosition(0);
        return Decoder::read(bytes);
    }

    // GoogleTest builds a new fixture for each test, so classes and native kinds added by one test
    // are not there in the next.
    ClassRegistry registry;
};

} // namespace

TEST_F(Amf3Mapper, TypedGraphsRoundTripAndKeepSharedIdentity) {
    Branch branch;
    // The null in the middle checks that an empty place keeps its index. The favourite is the very
    // leaf at index 2, whose identity is compared after reading.
    branch.leaves = {std::make_shared<Leaf>(Leaf{1, "one"}), nullptr,
                     std::make_shared<Leaf>(Leaf{2, "two"})};
    branch.favourite = branch.leaves[2];
    branch.transform = {2, 0, 0, 3, 10.5, -4};

    Mapper writer(registry);
    const Value written = writer.toValue(branch);
    const ObjectVectorPtr leaves = written.object()->member("leaves")->objectVector();
    ASSERT_TRUE(leaves);
    EXPECT_EQ(leaves->typeName, "test.Leaf");
    EXPECT_TRUE(leaves->fixed);

    Mapper reader(registry);
    const Branch read = reader.fromValue<Branch>(roundTrip(written));
    ASSERT_EQ(read.leaves.size(), 3u);
    EXPECT_EQ(read.leaves[0]->name, "one");
    EXPECT_EQ(read.leaves[1], nullptr);
    EXPECT_EQ(read.favourite, read.leaves[2]) << "one AMF3 object reads as one C++ object";
    EXPECT_EQ(read.transform, branch.transform);
}

TEST_F(Amf3Mapper, MissingMembersKeepDefaultsAndNumbersMayBeDoubles) {
    auto object = std::make_shared<Object>();
    object->alias = "test.Leaf";
    // A double with a whole value is accepted for an int member, the unknown member is passed
    // over, and the missing name keeps its default.
    object->sealed.set("id", 7.0);
    object->sealed.set("unknown", "skipped");
    Mapper mapper(registry);
    const Leaf leaf = mapper.fromValue<Leaf>(object);
    EXPECT_EQ(leaf.id, 7);
    EXPECT_EQ(leaf.name, "unnamed");

    // A string in a number's place is an error, unlike a missing member, and does not fall back to
    // the default. The same mapper is used again, so it has to read the changed object afresh.
    object->sealed.set("id", "seven");
    EXPECT_THROW(mapper.fromValue<Leaf>(object), DecodeError);
}

TEST_F(Amf3Mapper, AnUnregisteredAliasReadsAsAPlainObjectOnly) {
    ClassRegistry empty;
    Mapper writer(registry);
    const Value value = roundTrip(writer.toValue(Leaf{3, "three"}));
    ASSERT_TRUE(value.object());
    EXPECT_EQ(value.object()->alias, "test.Leaf");

    // The mapper has already read this object as a Leaf when a Branch is asked for, so remembering
    // an object must not bypass the check of its type.
    Mapper mapper(registry);
    EXPECT_TRUE(mapper.sharedFromValue<Leaf>(value));
    EXPECT_THROW(mapper.sharedFromValue<Branch>(value), DecodeError)
        << "an object read as one type is not handed out as another";

    // Without the registration, reading fails as a DecodeError, since the data does not fit.
    // Writing throws std::logic_error, since the program forgot to register the type.
    Mapper unaware(empty);
    EXPECT_FALSE(unaware.is<Leaf>(value));
    EXPECT_THROW(unaware.fromValue<Leaf>(value), DecodeError);
    EXPECT_THROW(Mapper(registry).fromValue<Leaf>(Value(Null{})), DecodeError);
    EXPECT_THROW(unaware.toValue(Leaf{}), std::logic_error);
}

TEST_F(Amf3Mapper, AnAliasBelongsToOneType) {
    EXPECT_NO_THROW(registerMatrixClass(registry)) << "registering again changes nothing";
    // The rule holds in both directions: a registered type cannot take a second alias, and a taken
    // alias cannot go to a second type. Just the same pair may be registered again.
    EXPECT_THROW(registry.add<Leaf>(
                     "other.Leaf", [](const Leaf&, Object&, Mapper&) {},
                     [](const Object&, Leaf&, Mapper&) {}),
                 std::logic_error);
    EXPECT_THROW(registry.add<Branch>(
                     "test.Leaf", [](const Branch&, Object&, Mapper&) {},
                     [](const Object&, Branch&, Mapper&) {}),
                 std::logic_error);
    EXPECT_TRUE(registry.has(MATRIX_ALIAS));

    // Native kinds follow the same rule as classes. Leaf is refused even under the unused name
    // "test.Other", because it already belongs to a typed object.
    registry.addNativeKind<std::string>("String");
    EXPECT_NO_THROW(registry.addNativeKind<std::string>("String"));
    EXPECT_THROW(registry.addNativeKind<std::string>("Text"), std::logic_error);
    EXPECT_THROW(registry.addNativeKind<Leaf>("String"), std::logic_error);
    EXPECT_THROW(registry.addNativeKind<Leaf>("test.Other"), std::logic_error)
        << "a typed object's type is taken";
    // The refused registrations above must leave the first one untouched.
    EXPECT_EQ(registry.aliasOf(typeid(std::string)), "String");
}
