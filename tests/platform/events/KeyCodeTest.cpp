/*
 * Checks that the table of key names has no duplicates: collected into sets, the 132 entries must
 * still give 132 names and 132 codes, none of them zero.
 */
#include "platform/events/KeyCode.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

using platform::KeyCode;

TEST(KeyCode, EveryNamedKeyHasItsOwnNameAndCode) {
    std::set<std::string> names;
    std::set<unsigned> codes;
    for (const KeyCode::Named& named : KeyCode::names()) {
        names.emplace(named.name);
        codes.insert(named.code);
    }
    EXPECT_EQ(KeyCode::names().size(), 132u);
    EXPECT_EQ(names.size(), 132u);
    EXPECT_EQ(codes.size(), 132u);
    EXPECT_FALSE(codes.contains(0));
    EXPECT_TRUE(codes.contains(KeyCode::BACK));
}
