#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
/// `value` clamped to [low, high], or `fallback` when it is not a number.
double saneOr(double value, double fallback, double low, double high) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}
/// A sample that is not a number (or is infinite, which turns into one under
/// a gain of 0) would poison the whole mix and reach the device as it is; it
/// plays as silence instead.
float silenceIfNotFinite(float sample) {
    return std::isfinite(sample) ? sample : 0.0f;
}
} // namespace

class Mixer::Voice {
public:
    SoundPtr sound;
    // The read position, in source frames, is passStart plus the output frames
    // mixed in this pass scaled by the rate ratio. Scaling a count instead of
    // adding up steps keeps positions exact over long plays.
    double passStart = 0;
    std::int64_t framesInPass = 0;
    std::int64_t sourceRate = 1, outputRate = 1;
    double loopStart = 0; // where each repeat starts, in source frames
    long long repeatsLeft = 0;
    bool forever = false;
    float gainLeft = 0, gainRight = 0;
    float targetLeft = 0, targetRight = 0;
    float peakLeft = 0, peakRight = 0;
    bool ended = false;
    bool stopped = false;
    bool silent = false; // stopped and ramped down to nothing
    double stoppedAt = 0;

    double cursor() const {
        return passStart +
               static_cast<double>(framesInPass * sourceRate) / static_cast<double>(outputRate);
    }

    double positionMs() const {
        const double frame = std::min(cursor(), static_cast<double>(sound->frames()));
        return 1000.0 * frame / sound->sampleRate();
    }

    void aim(SoundTransform transform) {
        // Whatever the caller computed, the audio thread only ever sees sane gains.
        const float volume = static_cast<float>(saneOr(transform.volume, 0.0, 0.0, 1e3));
        const float pan = static_cast<float>(saneOr(transform.pan, 0.0, -1.0, 1.0));
        targetLeft = volume * (pan > 0 ? 1 - pan : 1);
        targetRight = volume * (pan < 0 ? 1 + pan : 1);
    }

    /// Moves the cursor back to the loop start; false when no repeat is left.
    bool repeat() {
        const double total = static_cast<double>(sound->frames());
        if ((!forever && repeatsLeft == 0) || loopStart >= total) {
            return false;
        }
        if (!forever) {
            --repeatsLeft;
        }
        passStart = loopStart + std::fmod(cursor() - total, total - loopStart);
        framesInPass = 0;
        return true;
    }

    /// Moves on by `frames` output frames without mixing them.
    void skip(std::int64_t frames) {
        gainLeft = targetLeft;
        gainRight = targetRight;
        peakLeft = peakRight = 0;
        if (stopped) {
            silent = true;
            return;
        }
        const double total = static_cast<double>(sound->frames());
        const double ratio = static_cast<double>(sourceRate) / static_cast<double>(outputRate);
        while (frames > 0) {
            const auto passFrames =
                static_cast<std::int64_t>(std::ceil((total - passStart) / ratio));
            const std::int64_t toEnd = std::max<std::int64_t>(passFrames - framesInPass, 0);
            if (frames < toEnd) {
                framesInPass += frames;
                return;
            }
            frames -= toEnd;
            framesInPass += toEnd;
            if (!repeat()) {
                ended = true;
                return;
            }
        }
    }
};

Mixer::Mixer(int sampleRate) : _sampleRate(sampleRate) {
    _voices.reserve(MAX_VOICES);
}

Mixer::VoicePtr Mixer::start(SoundPtr sound, double startMs, int loops, SoundTransform transform) {
    std::lock_guard lock(_mutex);
    dropFinished();
    if (!sound || _voices.size() >= MAX_VOICES) {
        return nullptr;
    }
    auto voice = std::make_shared<Voice>();
    const double total = static_cast<double>(sound->frames());
    voice->loopStart = saneOr(startMs, 0.0, 0.0, 1e12) * sound->sampleRate() / 1000.0;
    voice->passStart = voice->loopStart;
    voice->sourceRate = sound->sampleRate();
    voice->outputRate = _sampleRate;
    voice->forever = loops == Sound::LOOP_FOREVER;
    voice->repeatsLeft = std::max(loops, 0);
    voice->ended = voice->loopStart >= total;
    voice->sound = std::move(sound);
    voice->aim(transform);
    // A sound starts at full gain where it was made to start; entered midway
    // (a resume, a restart point) it ramps in, as its waveform is not at rest.
    if (voice->loopStart == 0) {
        voice->gainLeft = voice->targetLeft;
        voice->gainRight = voice->targetRight;
    }
    _voices.push_back(voice);
    return voice;
}

void Mixer::stop(Voice& voice) {
    std::lock_guard lock(_mutex);
    if (!voice.stopped && !voice.ended) {
        voice.stoppedAt = voice.positionMs();
        voice.stopped = true;
    }
}

void Mixer::setTransform(Voice& voice, SoundTransform transform) {
    std::lock_guard lock(_mutex);
    voice.aim(transform);
}

double Mixer::position(const Voice& voice) const {
    std::lock_guard lock(_mutex);
    return voice.stopped ? voice.stoppedAt : voice.positionMs();
}

float Mixer::leftPeak(const Voice& voice) const {
    std::lock_guard lock(_mutex);
    return voice.stopped ? 0.0f : voice.peakLeft;
}

float Mixer::rightPeak(const Voice& voice) const {
    std::lock_guard lock(_mutex);
    return voice.stopped ? 0.0f : voice.peakRight;
}

bool Mixer::hasEnded(const Voice& voice) const {
    std::lock_guard lock(_mutex);
    return voice.ended;
}

void Mixer::render(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(_mutex);
    for (auto& voice : _voices) {
        for (std::size_t done = 0; done < frames && !voice->ended && !voice->silent;
             done += RAMP_FRAMES) {
            renderChunk(*voice, out + 2 * done, std::min(RAMP_FRAMES, frames - done));
        }
    }
    std::transform(out, out + 2 * frames, out, [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

void Mixer::skip(std::size_t frames) {
    std::lock_guard lock(_mutex);
    for (auto& voice : _voices) {
        if (!voice->ended && !voice->silent) {
            voice->skip(static_cast<std::int64_t>(frames));
        }
    }
}

void Mixer::renderChunk(Voice& voice, float* out, std::size_t frames) const {
    const Sound& sound = *voice.sound;
    const float* data = sound.samples().data();
    const std::size_t channels = static_cast<std::size_t>(sound.channels());
    const std::size_t total = sound.frames();

    const float targetLeft = voice.stopped ? 0.0f : voice.targetLeft;
    const float targetRight = voice.stopped ? 0.0f : voice.targetRight;
    const float slopeLeft = (targetLeft - voice.gainLeft) / static_cast<float>(frames);
    const float slopeRight = (targetRight - voice.gainRight) / static_cast<float>(frames);
    float gainLeft = voice.gainLeft;
    float gainRight = voice.gainRight;
    voice.peakLeft = voice.peakRight = 0.0f;

    for (std::size_t i = 0; i < frames; ++i) {
        double cursor = voice.cursor();
        if (cursor >= static_cast<double>(total)) {
            if (!voice.repeat()) {
                voice.ended = true;
                break;
            }
            cursor = voice.cursor();
        }
        const auto index = static_cast<std::size_t>(cursor);
        const auto next = std::min(index + 1, total - 1);
        const auto frac = static_cast<float>(cursor - static_cast<double>(index));
        const float* a = data + index * channels;
        const float* b = data + next * channels;
        const float left = silenceIfNotFinite(a[0] + (b[0] - a[0]) * frac);
        const float right = channels == 2 ? silenceIfNotFinite(a[1] + (b[1] - a[1]) * frac) : left;
        gainLeft += slopeLeft;
        gainRight += slopeRight;
        out[2 * i] += left * gainLeft;
        out[2 * i + 1] += right * gainRight;
        voice.peakLeft = std::max(voice.peakLeft, std::abs(left * gainLeft));
        voice.peakRight = std::max(voice.peakRight, std::abs(right * gainRight));
        ++voice.framesInPass;
    }
    voice.gainLeft = targetLeft;
    voice.gainRight = targetRight;
    voice.silent = voice.stopped;
}

void Mixer::dropFinished() {
    std::erase_if(_voices, [](const VoicePtr& v) { return v->ended || v->silent; });
}

} // namespace platform
