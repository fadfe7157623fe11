/*
 * Converts between the slot list and an AMF3 array kept as one property of a local store, matching
 * slots by position alone.
 */
#include "framework/save/SharedObjectSaveMethod.h"

#include "platform/store/LocalStore.h"
#include "platform/trace/Trace.h"

namespace framework {

namespace amf3 = platform::amf3;

std::optional<AbstractSaveMethod::Slots> SharedObjectSaveMethod::loadSlots() {
    const auto store = platform::LocalStore::getLocal(location);
    Slots slots;
    const amf3::Value* stored = store->get(PROPERTY);
    // An absent or nullish property is an ordinary first start and gives an empty list without a
    // trace.
    if (stored && !stored->isNullish()) {
        if (const amf3::ArrayPtr array = stored->array()) {
            slots.reserve(array->dense.size());
            for (const amf3::Value& entry : array->dense) {
                // Null entries are pushed too, since dropping one would shift the later slots to
                // lower ids.
                slots.push_back(entry.byteArray());
            }
        } else {
            platform::Trace::line("SaveManager: '" + location +
                                  "' holds no slot list; reading none");
        }
    }
    store->flush();
    return slots;
}

void SharedObjectSaveMethod::saveSlots(const Slots& slots) {
    const auto store = platform::LocalStore::getLocal(location);
    auto array = std::make_shared<amf3::Array>();
    array->dense.reserve(slots.size());
    for (const platform::ByteArrayPtr& slot : slots) {
        array->dense.emplace_back(slot);
    }
    store->set(PROPERTY, array);
    store->flush();
}

} // namespace framework
