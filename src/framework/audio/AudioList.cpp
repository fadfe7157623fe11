#include "framework/audio/AudioList.h"

namespace framework {

const AudioList::Entry& AudioList::audio(int id) const {
    static const Entry none;
    const auto it = _entries.find(id);
    return it == _entries.end() ? none : it->second.audio;
}

double AudioList::volume(int id) const {
    const auto it = _entries.find(id);
    return it == _entries.end() ? 1.0 : it->second.volume;
}

void AudioList::addAudioClass(int id, platform::SoundClass soundClass, double volume,
                              const std::string& name) {
    add(id, std::move(soundClass), volume, name);
}

void AudioList::addAudioFile(int id, std::string file, double volume, const std::string& name) {
    add(id, std::move(file), volume, name);
}

void AudioList::add(int id, Entry audio, double volume, const std::string& name) {
    // A negative id is no index of the list: store nothing rather than an entry
    // that no id could reach (or one that the "no sound" id -1 would).
    if (id < 0) {
        return;
    }
    _entries[id] = Listed{std::move(audio), volume};
    if (!name.empty()) {
        _audioNames[name] = id;
    }
}

} // namespace framework
