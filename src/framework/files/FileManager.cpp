#include "framework/files/FileManager.h"

#include "platform/amf3/Decoder.h"
#include "platform/amf3/Encoder.h"
#include "platform/image/PngCodec.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace framework {

using platform::ByteArray;
using platform::Trace;
using platform::files::File;

namespace {

std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
         start = at + separator.size()) {
        parts.emplace_back(text.substr(start, at - start));
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += parts[i];
    }
    return text;
}

void warnAboutBlanks(const FileManager::Rows& rows) {
    for (const auto& row : rows) {
        for (const std::string& cell : row) {
            if (cell.empty()) {
                continue;
            }
            if (cell.front() == ' ') {
                Trace::line("[FileManager.loadCSVFile] Blank  " + cell + " --- " + join(row, ","));
            }
            if (cell.back() == ' ') {
                Trace::line("[FileManager.loadCSVFile] " + cell + " --- " + join(row, ","));
            }
        }
    }
}

} // namespace

File FileManager::inFolder(const File& folder, std::string_view name, std::string_view extension) {
    std::string entry(name);
    if (!extension.empty()) {
        entry += ".";
        entry += extension;
    }
    return folder.resolvePath(entry);
}

File FileManager::prepareFolder(const File& folder, std::string_view name,
                                std::string_view extension) {
    if (!folder.exists()) {
        folder.createDirectory();
    }
    return inFolder(folder, name, extension);
}

bool FileManager::existsFolder(const File& folder, std::string_view name) {
    return existsFile(inFolder(folder, name, ""));
}

pugi::xml_document FileManager::loadXMLFolder(const File& folder, std::string_view name) {
    return loadXMLFile(inFolder(folder, name, "xml"));
}

pugi::xml_document FileManager::loadXMLFile(const File& file) {
    pugi::xml_document document;
    const std::string text = loadTextFile(file);
    if (text.empty()) {
        return document;
    }
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw XmlError("Malformed XML in " + file.nativePath().string() + ": " +
                       result.description() + " at offset " + std::to_string(result.offset));
    }
    return document;
}

File FileManager::saveXMLPath(std::string_view path, const pugi::xml_node& xml) {
    return saveXMLFile(File(path), xml);
}

File FileManager::saveXMLFolder(const File& folder, std::string_view name,
                                const pugi::xml_node& xml, std::string_view extension) {
    return saveXMLFile(prepareFolder(folder, name, extension), xml);
}

File FileManager::saveXMLFile(const File& file, const pugi::xml_node& xml) {
    std::ostringstream printed;
    xml.print(printed, "  ", pugi::format_default | pugi::format_no_declaration);
    std::string text = std::move(printed).str();
    // The printer ends its last line; the text form of the value does not.
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return saveTextFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text);
}

FileManager::Rows FileManager::loadCSVPath(std::string_view path, unsigned stripHeader) {
    return loadCSVFile(File(path), stripHeader);
}

FileManager::Rows FileManager::loadCSVFolder(const File& folder, std::string_view name,
                                             unsigned stripHeader) {
    return loadCSVFile(inFolder(folder, name, "csv"), stripHeader);
}

FileManager::Rows FileManager::loadCSVFile(const File& file, unsigned stripHeader) {
    if (!file.exists()) {
        return {};
    }
    Rows rows;
    for (const std::string& line : split(loadTextFile(file), "\r\n")) {
        rows.push_back(split(line, ","));
    }
    warnAboutBlanks(rows);
    rows.erase(rows.begin(), rows.begin() + std::min<std::size_t>(stripHeader, rows.size()));
    return rows;
}

File FileManager::saveCSVPath(std::string_view path, const Rows& rows) {
    return saveCSVFile(File(path), rows);
}

File FileManager::saveCSVFolder(const File& folder, std::string_view name, const Rows& rows) {
    return saveCSVFile(prepareFolder(folder, name, "csv"), rows);
}

File FileManager::saveCSVFile(const File& file, const Rows& rows) {
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        lines.push_back(join(row, ","));
    }
    return saveTextFile(file, join(lines, "\r\n"));
}

std::string FileManager::loadTextFolder(const File& folder, std::string_view name,
                                        std::string_view extension) {
    return loadTextFile(inFolder(folder, name, extension));
}

std::string FileManager::loadTextFile(const File& file) {
    const auto bytes = file.read();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

File FileManager::saveTextPath(std::string_view path, std::string_view text) {
    return saveTextFile(File(path), text);
}

File FileManager::saveTextFolder(const File& folder, std::string_view name, std::string_view text,
                                 std::string_view extension) {
    return saveTextFile(prepareFolder(folder, name, extension), text);
}

File FileManager::saveTextFile(const File& file, std::string_view text) {
    file.write(asBytes(text));
    return file;
}

std::optional<ByteArray> FileManager::loadBytesPath(std::string_view path) {
    return loadBytesFile(File(path));
}

std::optional<ByteArray> FileManager::loadBytesFolder(const File& folder, std::string_view name,
                                                      std::string_view extension) {
    return loadBytesFile(inFolder(folder, name, extension));
}

std::optional<ByteArray> FileManager::loadBytesFile(const File& file) {
    auto bytes = file.read();
    if (!bytes) {
        Trace::line("[FileManager.loadBytesFile] Failed to load file: " +
                    file.nativePath().string());
        return std::nullopt;
    }
    return ByteArray(std::move(*bytes));
}

File FileManager::saveBytesPath(std::string_view path, ByteArray& bytes) {
    return saveBytesFile(File(path), bytes);
}

File FileManager::saveBytesFolder(const File& folder, std::string_view name, ByteArray& bytes,
                                  std::string_view extension) {
    return saveBytesFile(prepareFolder(folder, name, extension), bytes);
}

File FileManager::saveBytesFile(const File& file, ByteArray& bytes) {
    bytes.setPosition(0);
    file.write(bytes.data());
    return file;
}

std::optional<platform::amf3::Value>
FileManager::loadAMFFolder(const File& folder, std::string_view name, std::string_view extension) {
    return loadAMFFile(inFolder(folder, name, extension));
}

std::optional<platform::amf3::Value> FileManager::loadAMFFile(const File& file) {
    auto bytes = file.read();
    if (!bytes) {
        return std::nullopt;
    }
    ByteArray array(std::move(*bytes));
    return platform::amf3::Decoder::read(array);
}

File FileManager::saveAMFPath(std::string_view path, const platform::amf3::Value& value) {
    return saveAMFFile(File(path), value);
}

File FileManager::saveAMFFolder(const File& folder, std::string_view name,
                                const platform::amf3::Value& value, std::string_view extension) {
    return saveAMFFile(prepareFolder(folder, name, extension), value);
}

File FileManager::saveAMFFile(const File& file, const platform::amf3::Value& value) {
    ByteArray bytes;
    platform::amf3::Encoder::write(bytes, value);
    return saveBytesFile(file, bytes);
}

File FileManager::savePNGPath(std::string_view path, const platform::image::RgbaImage& bitmap) {
    return savePNGFile(File(path), bitmap);
}

File FileManager::savePNGFolder(const File& folder, std::string_view name,
                                const platform::image::RgbaImage& bitmap) {
    return savePNGFile(prepareFolder(folder, name, "png"), bitmap);
}

File FileManager::savePNGFile(const File& file, const platform::image::RgbaImage& bitmap) {
    file.write(platform::image::PngCodec::encode(bitmap));
    return file;
}

void FileManager::saveKineLibrary(const File& libraryFolder,
                                  std::span<const kine::KineImage> library, std::string_view name,
                                  bool clearFirst) {
    saveLibrary(
        libraryFolder,
        library.size(), [&](std::size_t k) -> const auto& { return library[k].image; }, name,
        clearFirst);
}

void FileManager::saveBmdLibrary(const File& libraryFolder,
                                 std::span<const platform::image::RgbaImage> library,
                                 std::string_view name, bool clearFirst) {
    saveLibrary(
        libraryFolder, library.size(), [&](std::size_t k) -> const auto& { return library[k]; },
        name, clearFirst);
}

void FileManager::saveLibrary(
    const File& libraryFolder, std::size_t count,
    const std::function<const platform::image::RgbaImage&(std::size_t)>& at, std::string_view name,
    bool clearFirst) {
    const File folder = File::fromNative(libraryFolder.nativePath());
    folder.createDirectory();
    if (clearFirst) {
        clearFolder(folder);
    }
    for (std::size_t k = 0; k < count; ++k) {
        savePNGFolder(folder, std::string(name) + std::to_string(k), at(k));
    }
}

void FileManager::clearFolder(const File& folder, std::span<const std::string> leaveTypes) {
    for (const File& entry : folder.listing()) {
        const std::string extension = entry.extension();
        const bool keep = !extension.empty() && std::find(leaveTypes.begin(), leaveTypes.end(),
                                                          extension) != leaveTypes.end();
        if (!keep && !entry.isDirectory()) {
            entry.deleteFile();
        }
    }
}

} // namespace framework
