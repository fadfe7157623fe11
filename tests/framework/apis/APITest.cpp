/*
 * Checks that sign-in methods stay with whoever published them first and go only when that
 * publisher withdraws them.
 */
#include "framework/apis/API.h"

#include <gtest/gtest.h>

using framework::apis::API;

namespace {

class APITest : public ::testing::Test {
protected:
    // The methods are static state of API, so without these resets a publication left by one test
    // would reach the next.
    void SetUp() override { API::reset(); }
    void TearDown() override { API::reset(); }
};

TEST_F(APITest, AHolderPreparedBeforehandKeepsItsSignInMethods) {
    int prepared = 0;
    // Its address, not its value, identifies the publisher.
    const int game = 0;
    EXPECT_TRUE(API::publishLoginMethods(
        nullptr, [](API::LoginCallback) { return true; }, [&] { ++prepared; }));
    EXPECT_FALSE(API::publishLoginMethods(
        &game, [](API::LoginCallback) { return false; }, [] {}));
    API::logoutMethod();
    EXPECT_EQ(prepared, 1);

    API::withdrawLoginMethods(&game);
    EXPECT_TRUE(API::logoutMethod) << "only their publisher withdraws them";
}

TEST_F(APITest, AGameThatGoesWithdrawsItsMethods) {
    const int game = 0;
    ASSERT_TRUE(API::publishLoginMethods(
        &game, [](API::LoginCallback) { return true; }, [] {}));
    EXPECT_TRUE(API::loginMethod([](bool) {}));
    API::withdrawLoginMethods(&game);
    EXPECT_FALSE(API::loginMethod);
    EXPECT_FALSE(API::logoutMethod);
}

} // namespace
