// mb_sounds OUTPUT_DIR: writes the game's sound effects and music loops as
// 16-bit mono WAV files into OUTPUT_DIR.
#include "SoundBook.h"

#include <filesystem>
#include <iostream>

#include <sndfile.h>

namespace {

// Returns false if the file cannot be opened or takes fewer samples than given. Samples are
// expected within -1 to 1, which libsndfile scales to the 16-bit range.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = tools::sounds::LoopBuffer::kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::cerr << "mb_sounds: cannot write " << path << ": " << sf_strerror(nullptr) << "\n";
        return false;
    }
    const auto count = static_cast<sf_count_t>(samples.size());
    // With one channel, items and frames are the same count. The result is kept so that the file
    // is closed on either outcome.
    const bool complete = sf_write_float(file, samples.data(), count) == count;
    sf_close(file);
    return complete;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mb_sounds OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "mb_sounds: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    // Stops at the first failure; files already written stay.
    for (const auto& sound : tools::sounds::makeSoundBook()) {
        if (!writeWav(folder / (sound.name + ".wav"), sound.buffer.samples())) {
            return 1;
        }
    }
    return 0;
}
