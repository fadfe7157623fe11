#pragma once

#include "platform/sound/Sound.h"

#include <map>
#include <string>
#include <variant>

namespace framework {

/// The sounds an audio track can play by numeric id, each with its own volume.
///
/// An entry is an embedded sound class or the asset file name of a sound.
/// Subclasses fill the list in their constructor. Ids are non-negative; id 0
/// and unlisted ids hold nothing.
class AudioList {
public:
    using Entry = std::variant<std::monostate, platform::SoundClass, std::string>;

    AudioList() = default;
    virtual ~AudioList() = default;

    /// The entry of `id`; an empty entry when unlisted.
    const Entry& audio(int id) const;
    /// The sound's own volume; 1 for an unlisted id, so it changes no product.
    double volume(int id) const;
    /// Names given to ids.
    const std::map<std::string, int>& audioNames() const { return _audioNames; }

protected:
    void addAudioClass(int id, platform::SoundClass soundClass, double volume = 1,
                       const std::string& name = {});
    void addAudioFile(int id, std::string file, double volume = 1, const std::string& name = {});

    std::string getMP3Path(const std::string& name) const { return _assetPath + name + ".mp3"; }
    std::string getOGGPath(const std::string& name) const { return _assetPath + name + ".ogg"; }
    std::string getM4APath(const std::string& name) const { return _assetPath + name + ".m4a"; }
    std::string getWAVPath(const std::string& name) const { return _assetPath + name + ".wav"; }

    /// Folder prefix of the path helpers above.
    std::string _assetPath;

private:
    struct Listed {
        Entry audio;
        double volume;
    };
    void add(int id, Entry audio, double volume, const std::string& name);

    std::map<int, Listed> _entries;
    std::map<std::string, int> _audioNames;
};

} // namespace framework
