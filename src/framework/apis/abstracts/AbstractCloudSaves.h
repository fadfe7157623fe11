#pragma once

#include "platform/amf3/Value.h"
#include "platform/signals/Signal.h"

namespace framework::apis {

/// Saves kept by an online service. No service offers them yet.
class AbstractCloudSaves {
public:
    AbstractCloudSaves() = default;
    AbstractCloudSaves(const AbstractCloudSaves&) = delete;
    AbstractCloudSaves& operator=(const AbstractCloudSaves&) = delete;
    virtual ~AbstractCloudSaves() = default;

    platform::Signal<const platform::amf3::Value&> onLoad;
    platform::Signal<bool> onSave;

    virtual platform::Signal<const platform::amf3::Value&>& load();
    virtual platform::Signal<bool>& save(const platform::amf3::Value& data);
};

} // namespace framework::apis
