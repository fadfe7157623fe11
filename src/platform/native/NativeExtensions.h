#pragma once

#include "platform/native/GamesExtension.h"
#include "platform/native/SignInExtension.h"

#include <memory>
#include <string>

namespace platform::native {

/// The process's native extensions, as the runtime offers them: the desktop
/// stand-ins unless others are installed (a test's fakes, or a real service).
class NativeExtensions {
public:
    static std::shared_ptr<SignInExtension> signIn();
    static std::shared_ptr<GamesExtension> games();

    /// Installs extensions for later users; null selects the desktop stand-in.
    /// Objects already holding an extension keep it.
    static void install(std::shared_ptr<SignInExtension> signIn,
                        std::shared_ptr<GamesExtension> games);

    /// The operating system's name and version, e.g. "Linux 6.1.0".
    static std::string operatingSystem();
    /// Reports `name` instead of the real system (empty: the real one again).
    static void setOperatingSystem(std::string name);

    /// Back to the stand-ins and the real system name.
    static void reset();
};

} // namespace platform::native
