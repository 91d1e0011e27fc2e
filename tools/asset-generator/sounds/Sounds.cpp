#include "sounds/Sounds.h"

#include "draw/Rng.h"
#include "io/WavFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(kSoundRate);

using Samples = std::vector<float>;

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}

// RBJ band-pass biquad.
class BandPass {
public:
    BandPass(float freq, float q) {
        float w0 = 2 * kPi * freq / kRate;
        float alpha = std::sin(w0) / (2 * q);
        float a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w0) / a0;
        a2 = (1 - alpha) / a0;
    }
    float operator()(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    float b0, b2, a1, a2;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class LowPass {
public:
    explicit LowPass(float freq) : k(1 - std::exp(-2 * kPi * freq / kRate)) {}
    float operator()(float x) { return y += k * (x - y); }

private:
    float k;
    float y = 0;
};

float Noise(Rng& rng) {
    return rng.Range(-1, 1);
}

// Adds a decaying tone that starts at `start` seconds.
void AddTone(Samples& s, float start, float freq, float amp, float decay) {
    size_t from = static_cast<size_t>(start * kRate);
    for (size_t i = from; i < s.size(); ++i) {
        float t = Time(i - from);
        float env = std::exp(-t / decay) * std::min(1.0f, t * 400);
        if (env < 1e-4f) {
            break;
        }
        s[i] += amp * env * std::sin(2 * kPi * freq * t);
    }
}

// Adds a burst of band-passed noise.
void AddBurst(Samples& s, Rng& rng, float start, float freq, float q, float amp, float decay) {
    BandPass bp(freq, q);
    size_t from = static_cast<size_t>(start * kRate);
    for (size_t i = from; i < s.size(); ++i) {
        float t = Time(i - from);
        float env = std::exp(-t / decay);
        if (env < 1e-3f) {
            break;
        }
        s[i] += amp * env * bp(Noise(rng));
    }
}

// Peak to `peak` and short fades at both ends, so no sound starts or ends with a click.
Samples Finish(Samples s, float peak = 0.8f) {
    float m = 0;
    for (float v : s) {
        m = std::max(m, std::abs(v));
    }
    if (m > 0) {
        for (float& v : s) {
            v *= peak / m;
        }
    }
    size_t fade = std::min(s.size() / 2, static_cast<size_t>(0.01f * kRate));
    for (size_t i = 0; i < fade; ++i) {
        float k = static_cast<float>(i) / fade;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
    return s;
}

Samples Bell() {
    Samples s = Silence(3.5f);
    const float ratios[] = {0.5f, 1.0f, 1.183f, 1.506f, 2.0f, 2.514f, 2.662f, 3.011f, 4.166f};
    const float amps[] = {0.5f, 1.0f, 0.7f, 0.5f, 0.6f, 0.35f, 0.3f, 0.25f, 0.15f};
    const float decays[] = {3.0f, 2.2f, 1.8f, 1.4f, 1.2f, 0.8f, 0.7f, 0.5f, 0.35f};
    Rng rng(HashName("Bell"));
    for (float strike : {0.0f, 1.6f}) {
        for (int k = 0; k < 9; ++k) {
            AddTone(s, strike, 330 * ratios[k], amps[k], decays[k] * 0.7f);
        }
        AddBurst(s, rng, strike, 2500, 1.5f, 0.4f, 0.01f);
    }
    return Finish(s);
}

Samples SeaWhale() {
    Samples s = Silence(4.0f);
    Rng rng(HashName("SeaWhale"));
    LowPass sea(350);
    BandPass surf(3000, 0.7f);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        float swell = 0.55f + 0.45f * std::sin(2 * kPi * t / 3.2f - kPi / 2);
        float n = Noise(rng);
        s[i] = 2.5f * sea(n) * swell + 0.08f * surf(n) * swell * swell;
        if (t > 0.8f && t < 3.4f) {
            float u = (t - 0.8f) / 2.6f;
            float freq = 170 + 110 * std::sin(kPi * u) + 4 * std::sin(2 * kPi * 5 * t);
            phase += 2 * kPi * freq / kRate;
            float env = std::sin(kPi * u);
            s[i] += 0.35f * env * (std::sin(phase) + 0.3f * std::sin(2 * phase));
        }
    }
    return Finish(s);
}

Samples EagleCall() {
    Samples s = Silence(2.0f);
    Rng rng(HashName("EagleCall"));
    for (float start : {0.1f, 0.6f, 1.2f}) {
        float phase = 0;
        BandPass air(2600, 2);
        size_t from = static_cast<size_t>(start * kRate);
        size_t len = static_cast<size_t>(0.38f * kRate);
        for (size_t i = 0; i < len && from + i < s.size(); ++i) {
            float t = Time(i);
            float u = t / 0.38f;
            float freq = 3000 - 800 * u + 150 * std::sin(2 * kPi * 40 * t);
            phase += 2 * kPi * freq / kRate;
            float env = std::min(1.0f, t * 50) * std::pow(1 - u, 1.5f);
            s[from + i] +=
                env * (std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.25f * air(Noise(rng)));
        }
    }
    return Finish(s, 0.7f);
}

Samples Monkey() {
    Samples s = Silence(2.5f);
    for (int call = 0; call < 6; ++call) {
        float start = 0.1f + call * 0.36f;
        float base = 350 + call * 70.0f;
        float bright = call >= 4 ? 1.0f : 0.4f;
        float phase = 0;
        size_t from = static_cast<size_t>(start * kRate);
        size_t len = static_cast<size_t>(0.22f * kRate);
        for (size_t i = 0; i < len && from + i < s.size(); ++i) {
            float t = Time(i);
            float u = t / 0.22f;
            float freq = base * (1 + 0.5f * u);
            phase += 2 * kPi * freq / kRate;
            float env = std::sin(kPi * u);
            s[from + i] += env * (std::sin(phase) + 0.5f * bright * std::sin(2 * phase) +
                                  0.3f * bright * std::sin(3 * phase));
        }
    }
    return Finish(s, 0.7f);
}

Samples JaguarAttack() {
    Samples s = Silence(1.6f);
    Rng rng(HashName("JaguarAttack"));
    LowPass body(900);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        float freq = 110 - 30 * (t / 1.6f) + 6 * Noise(rng);
        phase += freq / kRate;
        float saw = 2 * (phase - std::floor(phase)) - 1;
        float growl = 0.6f + 0.4f * std::sin(2 * kPi * 28 * t);
        float env = std::min(1.0f, t * 20) * (t < 0.9f ? 1.0f : std::exp(-(t - 0.9f) * 6));
        float raw = (0.7f * saw + 0.8f * Noise(rng)) * growl * env;
        s[i] = std::tanh(3 * body(raw));
    }
    return Finish(s, 0.85f);
}

Samples JaguarRest() {
    Samples s = Silence(3.0f);
    Rng rng(HashName("JaguarRest"));
    LowPass breath(300);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        float breathing = std::pow(std::abs(std::sin(kPi * t / 1.5f)), 1.5f);
        float purr = 0.5f + 0.5f * std::sin(2 * kPi * 22 * t);
        s[i] = breath(Noise(rng)) * breathing * (0.3f + 0.7f * purr);
    }
    return Finish(s, 0.5f);
}

Samples Butterflies() {
    Samples s = Silence(3.0f);
    Rng rng(HashName("Butterflies"));
    for (int i = 0; i < 90; ++i) {
        AddBurst(s, rng, rng.Range(0, 2.9f), rng.Range(2000, 4000), 3, rng.Range(0.1f, 0.3f),
                 0.012f);
    }
    for (int i = 0; i < 6; ++i) {
        AddTone(s, 0.2f + i * 0.45f, rng.Range(1500, 2500), 0.12f, 0.4f);
    }
    return Finish(s, 0.5f);
}

Samples Canals() {
    Samples s = Silence(4.0f);
    Rng rng(HashName("Canals"));
    LowPass water(700);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Time(i);
        s[i] = 1.5f * water(Noise(rng)) * (0.6f + 0.4f * std::sin(2 * kPi * t / 2.3f));
    }
    for (int k = 0; k < 14; ++k) {
        float start = rng.Range(0.1f, 3.8f);
        float f0 = rng.Range(400, 700);
        size_t from = static_cast<size_t>(start * kRate);
        float phase = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.1f * kRate) && from + i < s.size(); ++i) {
            float t = Time(i);
            phase += 2 * kPi * f0 * (1 + 2 * std::min(t / 0.04f, 1.0f)) / kRate;
            s[from + i] += 0.2f * std::exp(-t / 0.03f) * std::sin(phase);
        }
    }
    for (float paddle : {1.5f, 3.2f}) {
        AddBurst(s, rng, paddle, 1800, 0.8f, 0.5f, 0.2f);
    }
    return Finish(s, 0.6f);
}

Samples Axolotl() {
    Samples s = Silence(2.0f);
    Rng rng(HashName("Axolotl"));
    for (int k = 0; k < 18; ++k) {
        float start = rng.Range(0.05f, 1.85f);
        float f0 = rng.Range(600, 1400);
        size_t from = static_cast<size_t>(start * kRate);
        float phase = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.12f * kRate) && from + i < s.size(); ++i) {
            float t = Time(i);
            phase += 2 * kPi * f0 * (1 + 0.8f * std::min(t / 0.03f, 1.0f)) / kRate;
            s[from + i] += rng.Range(0.2f, 0.4f) * std::exp(-t / 0.04f) * std::sin(phase);
        }
    }
    return Finish(s, 0.6f);
}

Samples Crowd() {
    Samples s = Silence(4.0f);
    Rng rng(HashName("Crowd"));
    for (int v = 0; v < 14; ++v) {
        float pitch = rng.Range(100, 250);
        float rate = rng.Range(3, 6);
        float offset = rng.Range(0, 1);
        BandPass f1(rng.Range(500, 800), 4), f2(rng.Range(1000, 1600), 5);
        float phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            float t = Time(i);
            // Voices rise into a cheer in the second half.
            float cheer = t > 2.4f ? std::min(1.0f, (t - 2.4f) * 2) : 0.0f;
            float f = pitch * (1 + 0.4f * cheer) * (1 + 0.02f * std::sin(2 * kPi * 5 * t + v));
            phase += f / kRate;
            float saw = 2 * (phase - std::floor(phase)) - 1;
            float syllable = std::pow(std::abs(std::sin(kPi * (rate * t + offset))), 2.0f);
            float amp = (0.4f + 0.6f * cheer) * (cheer > 0 ? 1.0f : syllable);
            s[i] += amp * (f1(saw) + 0.6f * f2(saw));
        }
    }
    return Finish(s, 0.7f);
}

Samples Applause() {
    Samples s = Silence(3.5f);
    Rng rng(HashName("Applause"));
    for (float t = 0; t < 3.4f;) {
        float density = std::min(1.0f, t / 0.4f) * (t > 2.5f ? std::max(0.1f, 3.4f - t) : 1.0f);
        AddBurst(s, rng, t, rng.Range(1000, 2500), 1.2f, rng.Range(0.3f, 1.0f),
                 rng.Range(0.008f, 0.015f));
        t += rng.Range(0.004f, 0.022f) / std::max(0.15f, density);
    }
    return Finish(s, 0.75f);
}

// Karplus-Strong plucked string.
void AddPluck(Samples& s, Rng& rng, float start, float freq, float amp, float seconds) {
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / freq));
    std::vector<float> ring(period);
    for (float& v : ring) {
        v = Noise(rng);
    }
    size_t from = static_cast<size_t>(start * kRate);
    size_t len = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < len && from + i < s.size(); ++i) {
        size_t k = i % period;
        float out = ring[k];
        ring[k] = 0.996f * 0.5f * (ring[k] + ring[(k + 1) % period]);
        s[from + i] += amp * out;
    }
}

float Midi(int note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

Samples PeriodMusic() {
    Samples s = Silence(4.0f);
    Rng rng(HashName("PeriodMusic"));
    // A short tune in D major over a walking bass, in eighth notes.
    const int melody[] = {74, 78, 81, 78, 79, 76, 73, 69, 71, 74, 78, 76, 74, 73, 74, 74};
    const int bass[] = {50, 57, 55, 57, 47, 54, 45, 50};
    for (int i = 0; i < 16; ++i) {
        AddPluck(s, rng, i * 0.25f, Midi(melody[i]), 0.5f, i == 15 ? 0.75f : 0.5f);
    }
    for (int i = 0; i < 8; ++i) {
        AddPluck(s, rng, i * 0.5f, Midi(bass[i]), 0.6f, 0.6f);
    }
    return Finish(s, 0.7f);
}

} // namespace

std::vector<std::function<void()>> SoundJobs(const OutputDirs& out) {
    struct SoundSpec {
        const char* name;
        Samples (*make)();
    };
    static constexpr SoundSpec sounds[] = {
        {"Bell", Bell},
        {"SeaWhale", SeaWhale},
        {"EagleCall", EagleCall},
        {"Monkey", Monkey},
        {"JaguarAttack", JaguarAttack},
        {"JaguarRest", JaguarRest},
        {"Butterflies", Butterflies},
        {"Canals", Canals},
        {"Axolotl", Axolotl},
        {"Crowd", Crowd},
        {"Applause", Applause},
        {"PeriodMusic", PeriodMusic},
    };
    std::vector<std::function<void()>> jobs;
    for (const SoundSpec& sound : sounds) {
        jobs.push_back([dir = out.resources / "Sounds", sound] {
            WriteWav(dir / (std::string(sound.name) + ".wav"), sound.make(), kSoundRate);
        });
    }
    return jobs;
}

} // namespace assetgen
