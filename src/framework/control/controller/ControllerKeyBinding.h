#pragma once

#include <unordered_map>
#include <vector>

namespace framework {

class AbstractController;
class ControllerFeature;

/// The keys bound to the features of one controller.
struct ControllerKeyBinding {
    /// A feature that a key drives, with the value it takes while the key is down.
    struct KeyedFeature {
        ControllerFeature* feature;
        double analogueValue;
    };

    AbstractController* controller = nullptr;
    /// Key code to the features it drives, in binding order.
    std::unordered_map<unsigned, std::vector<KeyedFeature>> featureKeyLookup;
    /// Feature to its key codes in binding order; the first is the one prompts show.
    std::unordered_map<const ControllerFeature*, std::vector<unsigned>> keyFeatureLookup;
};

} // namespace framework
