#pragma once

#include "framework/kine/data/KineImage.h"
#include "platform/amf3/Value.h"
#include "platform/bytes/ByteArray.h"
#include "platform/files/File.h"
#include "platform/image/RgbaImage.h"

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// Raised when a file's text is not well-formed XML.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole-file reads and writes in several formats.
///
/// Each format comes in three forms: by path (an address or native path), by
/// folder and base name (the format's extension is added; a folder write
/// creates the folder first), and by file. Reads of missing files give empty
/// values; only the bytes read reports them. Write errors reach the caller as
/// platform::files::FileError.
class FileManager {
public:
    using File = platform::files::File;
    using Rows = std::vector<std::vector<std::string>>;

    static bool existsPath(std::string_view path) { return existsFile(File(path)); }
    static bool existsFolder(const File& folder, std::string_view name);
    static bool existsFile(const File& file) { return file.exists(); }

    static pugi::xml_document loadXMLPath(std::string_view path) { return loadXMLFile(File(path)); }
    static pugi::xml_document loadXMLFolder(const File& folder, std::string_view name);
    /// Throws XmlError for malformed XML.
    static pugi::xml_document loadXMLFile(const File& file);
    static File saveXMLPath(std::string_view path, const pugi::xml_node& xml);
    static File saveXMLFolder(const File& folder, std::string_view name, const pugi::xml_node& xml,
                              std::string_view extension = "xml");
    /// Writes the XML declaration, a line feed and the XML's text.
    static File saveXMLFile(const File& file, const pugi::xml_node& xml);

    static Rows loadCSVPath(std::string_view path, unsigned stripHeader = 1);
    static Rows loadCSVFolder(const File& folder, std::string_view name, unsigned stripHeader = 1);
    /// Rows end at "\r\n", cells at ","; no quoting. Cells with a leading or
    /// trailing blank are reported but kept.
    static Rows loadCSVFile(const File& file, unsigned stripHeader = 1);
    static File saveCSVPath(std::string_view path, const Rows& rows);
    static File saveCSVFolder(const File& folder, std::string_view name, const Rows& rows);
    static File saveCSVFile(const File& file, const Rows& rows);

    static std::string loadTextPath(std::string_view path) { return loadTextFile(File(path)); }
    static std::string loadTextFolder(const File& folder, std::string_view name,
                                      std::string_view extension = "txt");
    static std::string loadTextFile(const File& file);
    static File saveTextPath(std::string_view path, std::string_view text);
    static File saveTextFolder(const File& folder, std::string_view name, std::string_view text,
                               std::string_view extension = "txt");
    static File saveTextFile(const File& file, std::string_view text);

    static std::optional<platform::ByteArray> loadBytesPath(std::string_view path);
    static std::optional<platform::ByteArray>
    loadBytesFolder(const File& folder, std::string_view name, std::string_view extension);
    /// The whole file at position 0; none, with a trace line, when it is missing.
    static std::optional<platform::ByteArray> loadBytesFile(const File& file);
    static File saveBytesPath(std::string_view path, platform::ByteArray& bytes);
    static File saveBytesFolder(const File& folder, std::string_view name,
                                platform::ByteArray& bytes, std::string_view extension);
    /// Writes every byte; the array is left at position 0.
    static File saveBytesFile(const File& file, platform::ByteArray& bytes);

    static std::optional<platform::amf3::Value> loadAMFPath(std::string_view path) {
        return loadAMFFile(File(path));
    }
    static std::optional<platform::amf3::Value>
    loadAMFFolder(const File& folder, std::string_view name, std::string_view extension = "amf");
    /// One AMF3 value, uncompressed; none when the file is missing. Undecodable
    /// data raises platform::amf3::DecodeError.
    static std::optional<platform::amf3::Value> loadAMFFile(const File& file);
    static File saveAMFPath(std::string_view path, const platform::amf3::Value& value);
    static File saveAMFFolder(const File& folder, std::string_view name,
                              const platform::amf3::Value& value,
                              std::string_view extension = "amf");
    static File saveAMFFile(const File& file, const platform::amf3::Value& value);

    static File savePNGPath(std::string_view path, const platform::image::RgbaImage& bitmap);
    static File savePNGFolder(const File& folder, std::string_view name,
                              const platform::image::RgbaImage& bitmap);
    static File savePNGFile(const File& file, const platform::image::RgbaImage& bitmap);

    /// Saves the final bitmap of image k as name + k + ".png" in the folder, creating it.
    static void saveKineLibrary(const File& libraryFolder, std::span<const kine::KineImage> library,
                                std::string_view name = "i", bool clearFirst = false);
    /// Saves image k as name + k + ".png" in the folder, creating it.
    static void saveBmdLibrary(const File& libraryFolder,
                               std::span<const platform::image::RgbaImage> library,
                               std::string_view name = "i", bool clearFirst = false);
    /// Deletes the files directly in the folder except those whose extension
    /// is one of `leaveTypes` (exact case). Sub-folders are left alone.
    static void clearFolder(const File& folder, std::span<const std::string> leaveTypes = {});

private:
    static void saveLibrary(const File& libraryFolder, std::size_t count,
                            const std::function<const platform::image::RgbaImage&(std::size_t)>& at,
                            std::string_view name, bool clearFirst);
    static File inFolder(const File& folder, std::string_view name, std::string_view extension);
    static File prepareFolder(const File& folder, std::string_view name,
                              std::string_view extension);
};

} // namespace framework
