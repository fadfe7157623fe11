/*
 * Finds the application and storage folders on first use and keeps them in one shared State until
 * they are set again or reset. A folder set beforehand means SDL is not asked for it.
 */
#include "platform/files/AppFolders.h"

#include "platform/trace/Trace.h"

#include <memory>
#include <optional>

#include <SDL.h>

namespace platform::files {

namespace {

struct State {
    std::optional<std::filesystem::path> application;
    std::optional<std::filesystem::path> storage;
    std::string organisation = "Studio";
    std::string app = "App";
};

State& state() {
    static State instance;
    return instance;
}

// Takes ownership of SDL's string and frees it on both paths. A null string gives the working
// folder, which the caller then caches like a real answer.
std::filesystem::path sdlFolder(char* owned, const char* what) {
    std::unique_ptr<char, decltype(&SDL_free)> text(owned, SDL_free);
    if (!text) {
        Trace::line(std::string("[AppFolders] No ") + what +
                    " folder from SDL, using the working folder: " + SDL_GetError());
        return std::filesystem::current_path();
    }
    return std::filesystem::path(text.get());
}

} // namespace

const std::filesystem::path& AppFolders::applicationFolder() {
    auto& folder = state().application;
    if (!folder) {
        folder = sdlFolder(SDL_GetBasePath(), "executable");
    }
    return *folder;
}

void AppFolders::setApplicationFolder(std::filesystem::path folder) {
    // Made absolute now, so a later change of the working folder does not move it.
    state().application = std::filesystem::absolute(std::move(folder));
}

void AppFolders::useCommandLine(std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Only the first "--assets" counts: it ends the search whether its folder is accepted or
        // not.
        if (arguments[i] != "--assets") {
            continue;
        }
        if (i + 1 == arguments.size()) {
            Trace::line("[AppFolders] --assets needs a folder");
            return;
        }
        const std::filesystem::path folder(arguments[i + 1]);
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            Trace::line("[AppFolders] No such folder for --assets: " + folder.string());
            return;
        }
        setApplicationFolder(folder);
        return;
    }
}

const std::filesystem::path& AppFolders::storageFolder() {
    State& s = state();
    if (!s.storage) {
        // SDL_GetPrefPath also creates the folder, so the names should be set before the first
        // call.
        s.storage = sdlFolder(SDL_GetPrefPath(s.organisation.c_str(), s.app.c_str()), "storage");
    }
    return *s.storage;
}

void AppFolders::setStorageFolder(std::filesystem::path folder) {
    state().storage = std::filesystem::absolute(std::move(folder));
}

void AppFolders::setStorageNames(std::string organisation, std::string app) {
    State& s = state();
    s.organisation = std::move(organisation);
    s.app = std::move(app);
    // Forgets a folder given to setStorageFolder as well, so call that after this. References
    // returned by storageFolder end here.
    s.storage.reset();
}

void AppFolders::reset() {
    state() = State{};
}

} // namespace platform::files
