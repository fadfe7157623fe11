#include "platform/store/LocalStore.h"

#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/amf3/Errors.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/BackgroundSync.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

// A store file: these five bytes, then one AMF3 value, a dynamic anonymous
// object whose members are the store's keys.
constexpr std::uint8_t FILE_MAGIC[] = {'M', 'B', 'L', 'S', 1};
/// How many ".damaged-N" copies of a file stay, the newest.
constexpr std::size_t KEPT_DAMAGED_FILES = 5;

struct Registry {
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<LocalStore>> open;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

bool isValidName(const std::string& name) {
    return !name.empty() && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.';
           });
}

/// The store's members, or a description of why the file cannot be read.
std::string readStoreFile(const std::filesystem::path& path, amf3::Members& members) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return error.message();
    }
    if (size > LocalStore::MAX_FILE_BYTES) {
        return "the file is larger than a store can be";
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return "the file cannot be read";
    }
    if (bytes.size() < sizeof FILE_MAGIC ||
        !std::equal(std::begin(FILE_MAGIC), std::end(FILE_MAGIC), bytes.begin())) {
        return "the file is not a store";
    }
    ByteArray content(std::move(bytes));
    content.setPosition(sizeof FILE_MAGIC);
    try {
        const amf3::Value value = amf3::Decoder::read(content);
        const amf3::ObjectPtr object = value.object();
        if (!object || !object->alias.empty() || !object->sealed.empty()) {
            return "the file holds no store";
        }
        if (content.bytesAvailable() != 0) {
            return "the file has bytes after its content";
        }
        members = std::move(object->dynamicMembers);
    } catch (const amf3::DecodeError& e) {
        return e.what();
    }
    return {};
}

/// The numbers N of the files "<prefix>N" in `folder`, lowest first.
std::vector<std::uint32_t> damagedCopyNumbers(const std::filesystem::path& folder,
                                              const std::string& prefix, std::error_code& error) {
    std::vector<std::uint32_t> numbers;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() <= prefix.size() || !name.starts_with(prefix)) {
            continue;
        }
        const char* last = name.data() + name.size();
        std::uint32_t n = 0;
        const auto [stop, failure] = std::from_chars(name.data() + prefix.size(), last, n);
        if (failure == std::errc{} && stop == last) {
            numbers.push_back(n);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

std::shared_ptr<LocalStore> LocalStore::getLocal(const std::string& name) {
    if (!isValidName(name)) {
        throw std::invalid_argument("LocalStore: invalid store name '" + name + "'");
    }
    auto& open = registry().open;
    if (auto found = open.find(name); found != open.end()) {
        return found->second;
    }
    std::shared_ptr<LocalStore> store(new LocalStore(name, folder() / (name + ".store")));
    open.emplace(name, store);
    return store;
}

void LocalStore::setFolder(std::filesystem::path folder) {
    registry().folder = std::move(folder);
}

std::filesystem::path LocalStore::folder() {
    const Registry& state = registry();
    return state.folder.empty() ? files::AppFolders::storageFolder() : state.folder;
}

void LocalStore::reset() {
    files::BackgroundSync::drain();
    registry() = Registry{};
}

LocalStore::LocalStore(std::string name, std::filesystem::path path)
    : _name(std::move(name)), _path(std::move(path)) {
    load();
}

std::filesystem::path LocalStore::previousPath() const {
    return _path.string() + ".previous";
}

std::filesystem::path LocalStore::incomingPreviousPath() const {
    return previousPath().string() + ".tmp";
}

void LocalStore::load() {
    const std::filesystem::path incoming = incomingPreviousPath();
    std::error_code error;
    const bool incomingLeft = std::filesystem::exists(incoming, error);
    std::optional<std::filesystem::path> source;
    if (readOrSetAside(_path, "could not be read")) {
        source = _path;
    } else if (readOrSetAside(previousPath(), "has no readable previous version")) {
        source = previousPath();
    } else if (incomingLeft && readStoreFile(incoming, _data).empty()) {
        // A kept version a killed run was about to put in place: after a
        // power loss at the first keep it can be the one copy on disk.
        source = incoming;
    }
    if (incomingLeft) {
        // Left in place, it would stop this run keeping versions of its own.
        files::BackgroundSync::remove(incoming);
    }
    if (source == _path) {
        // A killed run may have left it unsynced: it can become the
        // kept version once this run has synced it.
        files::BackgroundSync::request(_path);
    } else if (source) {
        Trace::line("LocalStore: '" + _name + "' goes back to its previous version " +
                    source->string());
        // Written back at once: a start that is not followed by a flush must
        // not leave the next start with nothing at the store's path.
        if (!_writeBlocked) {
            flush();
        }
    }
}

bool LocalStore::readOrSetAside(const std::filesystem::path& file, const std::string& failure) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return false;
    }
    const std::string problem = readStoreFile(file, _data);
    if (problem.empty()) {
        return true;
    }
    _data.clear();
    keepDamagedFile(file, failure + " (" + problem + ")");
    return false;
}

void LocalStore::keepPreviousVersion() {
    std::error_code error;
    const std::filesystem::path next = incomingPreviousPath();
    // While the worker has not put the last one in place, the kept version stays.
    if (!std::filesystem::exists(_path, error) || std::filesystem::exists(next, error)) {
        return;
    }
    // A hard link costs no copy; where links are not to be had, a copy does.
    // The worker syncs it and renames it over the kept version, so the kept
    // version is always whole and on disk, and the blocks it frees are freed
    // off this thread.
    std::filesystem::create_hard_link(_path, next, error);
    if (error) {
        std::filesystem::copy_file(_path, next, error);
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(next, ignored);
        Trace::line("LocalStore: '" + _name + "' could not keep its previous version (" +
                    error.message() + ")");
        return;
    }
    files::BackgroundSync::moveWhenSynced(next, previousPath());
}

void LocalStore::keepDamagedFile(const std::filesystem::path& file, const std::string& problem) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string prefix = file.filename().string() + ".damaged-";
    std::error_code error;
    const std::vector<std::uint32_t> kept = damagedCopyNumbers(folder, prefix, error);
    const std::filesystem::path backup =
        folder / (prefix + std::to_string(kept.empty() ? 1 : kept.back() + 1ull));
    bool movedAside = false;
    if (!error && !std::filesystem::exists(backup, error) && !error) {
        std::filesystem::rename(file, backup, error);
        movedAside = !error;
    }
    if (movedAside) {
        // Older copies go, so that damage coming back never leaves the
        // store without a name to set the next one aside under.
        const std::size_t going = kept.size() - std::min(kept.size(), KEPT_DAMAGED_FILES - 1);
        for (std::size_t n = 0; n < going; ++n) {
            files::BackgroundSync::remove(folder / (prefix + std::to_string(kept[n])));
        }
        Trace::line("LocalStore: '" + _name + "' " + problem + "; kept as " + backup.string() +
                    (going > 0 ? ", the " + std::to_string(going) + " oldest copies go" : ""));
        return;
    }
    _writeBlocked = true;
    Trace::line("LocalStore: '" + _name + "' " + problem + "; " + file.string() +
                " cannot be moved aside and will not be overwritten");
}

void LocalStore::remove(std::string_view key) {
    std::erase_if(_data, [key](const amf3::Member& member) { return member.name == key; });
}

bool LocalStore::flush() {
    if (_writeBlocked) {
        Trace::line("LocalStore: '" + _name + "' not written, a damaged file is still in place");
        return false;
    }
    auto content = std::make_shared<amf3::Object>();
    content->dynamic = true;
    content->dynamicMembers = _data;
    ByteArray bytes(FILE_MAGIC, sizeof FILE_MAGIC);
    bytes.setPosition(bytes.length());
    std::string error;
    try {
        amf3::Encoder::write(bytes, content);
        std::filesystem::create_directories(_path.parent_path());
    } catch (const std::exception& e) {
        error = e.what();
    }
    // A file the next start would refuse must not replace one it reads.
    if (error.empty() && bytes.length() > MAX_FILE_BYTES) {
        error = "the store takes " + std::to_string(bytes.length()) + " bytes, larger than the " +
                std::to_string(MAX_FILE_BYTES) + " a start reads";
    }
    // The file about to be replaced becomes the previous version only once
    // its own sync has completed: a crash before the new file is on disk
    // then always finds a previous version that is. While that sync is still
    // running (a slow disk, flushes close together) the older kept version
    // stays, which costs some more changes but never a frame's wait.
    if (error.empty() && files::BackgroundSync::isDurable(_path)) {
        keepPreviousVersion();
    }
    if (error.empty() &&
        files::writeFileAtomically(_path, bytes.data(), error, files::Durability::InBackground)) {
        return true;
    }
    Trace::line("LocalStore: '" + _name + "' could not be written (" + error + ")");
    return false;
}

} // namespace platform
