#pragma once

#include "platform/store/LocalStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace testing_support {

/// The store that `store_saver` saves its counter into, and what a saved
/// state holds: a counter, and a payload that follows from it, so a state
/// made of parts of two saves shows.
struct StoreSoak {
    static constexpr const char* STORE_NAME = "soak";

    static std::string payloadFor(std::int32_t counter) {
        std::string payload;
        for (int n = 0; n < 400; ++n) {
            payload += std::to_string(counter * 400 + n) + ' ';
        }
        return payload;
    }

    static void save(platform::LocalStore& store, std::int32_t counter) {
        store.set("counter", counter);
        store.set("payload", payloadFor(counter));
    }

    /// The saved counter; nullopt when nothing is saved, -1 when what is
    /// saved does not hold together.
    static std::optional<std::int32_t> counterIn(const platform::LocalStore& store) {
        const platform::amf3::Value* counter = store.get("counter");
        const platform::amf3::Value* payload = store.get("payload");
        if (!counter && !payload) {
            return std::nullopt;
        }
        if (!counter || !payload || !counter->int32() || !payload->string() ||
            *payload->string() != payloadFor(*counter->int32())) {
            return -1;
        }
        return *counter->int32();
    }
};

} // namespace testing_support
