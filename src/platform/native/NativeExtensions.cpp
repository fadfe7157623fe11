#include "platform/native/NativeExtensions.h"

#include "platform/native/DesktopGames.h"
#include "platform/native/DesktopSignIn.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

namespace platform::native {

namespace {

struct Installed {
    std::shared_ptr<SignInExtension> signIn;
    std::shared_ptr<GamesExtension> games;
    std::string operatingSystem;
};

Installed& installed() {
    static Installed instance;
    return instance;
}

std::string realOperatingSystem() {
    std::string name = SDL_GetPlatform();
#if defined(__unix__) || defined(__APPLE__)
    utsname system{};
    if (::uname(&system) == 0) {
        // The release is the kernel's, so on macOS it is the Darwin number, not the system's
        // marketed version.
        name += ' ';
        name += system.release;
    }
#endif
    return name;
}

} // namespace

std::shared_ptr<SignInExtension> NativeExtensions::signIn() {
    auto& slot = installed().signIn;
    if (!slot) {
        slot = std::make_shared<DesktopSignIn>();
    }
    return slot;
}

std::shared_ptr<GamesExtension> NativeExtensions::games() {
    auto& slot = installed().games;
    if (!slot) {
        slot = std::make_shared<DesktopGames>();
    }
    return slot;
}

void NativeExtensions::install(std::shared_ptr<SignInExtension> signIn,
                               std::shared_ptr<GamesExtension> games) {
    installed().signIn = std::move(signIn);
    installed().games = std::move(games);
}

std::string NativeExtensions::operatingSystem() {
    const std::string& name = installed().operatingSystem;
    return name.empty() ? realOperatingSystem() : name;
}

void NativeExtensions::setOperatingSystem(std::string name) {
    installed().operatingSystem = std::move(name);
}

void NativeExtensions::reset() {
    installed() = Installed{};
}

} // namespace platform::native
