/*
 * Both operations throw std::logic_error, so a concrete service has to override load and save
 * before either can be called.
 */
#include "framework/apis/abstracts/AbstractCloudSaves.h"

#include <stdexcept>

namespace framework::apis {

platform::Signal<const platform::amf3::Value&>& AbstractCloudSaves::load() {
    throw std::logic_error("[AbstractCloudSaves.load] Abstract implementation");
}

platform::Signal<bool>& AbstractCloudSaves::save(const platform::amf3::Value& /*data*/) {
    throw std::logic_error("[AbstractCloudSaves.save] Abstract implementation");
}

} // namespace framework::apis
