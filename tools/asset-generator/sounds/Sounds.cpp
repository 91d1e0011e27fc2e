/*
 * Synthesises a set of sounds and returns them as jobs that write WAV files. A generator starts
 * from a silent float buffer, mixes layers into it and passes it through Finish, which sets the
 * level; the ambient ones go through LoopSeam first, which shortens them. Filters and phase
 * counters carry state between samples, so samples must be computed in time order. Each generator
 * owns a random source seeded from a name, and the sequence of draws shapes the result, so adding
 * or moving a draw alters what follows it. Nothing is computed until a job runs.
 */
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

// The buffer's length is settled here: 13 seconds give 286650 samples. The adding helpers stop at
// its end and never grow it, so a layer that starts too late is cut off.
Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0f);
}

float Time(size_t i) {
    return static_cast<float>(i) / kRate;
}

// RBJ band-pass biquad.
class BandPass {
public:
    // Coefficients are divided by a0 once here, so filtering needs no division. The middle
    // feed-forward term of this filter is zero, which is why there is no b1. Gain at the centre
    // frequency is 1 whatever q is; a higher q only narrows the band, to roughly freq / q. The
    // frequency must stay below half the sample rate.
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
        // The older values are shifted before the newer ones are overwritten; in the other order
        // both delays would hold the same sample.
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

// One-pole smoother: the output moves a fixed share k of the way towards each input. At 900 Hz k
// is about 0.23, at 260 Hz about 0.07. A low cutoff leaves little of white noise, so callers scale
// the result up.
class LowPass {
public:
    explicit LowPass(float freq) : k(1 - std::exp(-2 * kPi * freq / kRate)) {}
    float operator()(float x) { return y += k * (x - y); }

private:
    float k;
    float y = 0;
};

// White noise, one draw per call. Callers that feed two filters from the same noise keep the value
// in a variable instead of calling twice.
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
    // The filter is new for each burst, so no ringing is carried over from the one before.
    BandPass bp(freq, q);
    size_t from = static_cast<size_t>(start * kRate);
    for (size_t i = from; i < s.size(); ++i) {
        float t = Time(i - from);
        float env = std::exp(-t / decay);
        // The burst ends once it has dropped to a thousandth, about 6.9 times `decay`: 0.01 s
        // gives some 69 ms. One draw is taken per sample, so a changed decay also shifts the
        // random values of whatever comes later.
        if (env < 1e-3f) {
            break;
        }
        s[i] += amp * env * bp(Noise(rng));
    }
}

// Peak to `peak` and short fades at both ends, so no sound starts or ends with a click.
Samples Finish(Samples s, float peak = 0.8f) {
    // Because the loudest sample is scaled to `peak`, the amplitudes used in the generators count
    // only relative to one another.
    float m = 0;
    for (float v : s) {
        m = std::max(m, std::abs(v));
    }
    // A wholly silent buffer has no peak to divide by and stays silent.
    if (m > 0) {
        for (float& v : s) {
            v *= peak / m;
        }
    }
    // The fade is 220 samples, or half of a shorter buffer so that the two ramps never overlap. An
    // empty buffer gives 0, and the loop with its size() - 1 is not entered.
    size_t fade = std::min(s.size() / 2, static_cast<size_t>(0.01f * kRate));
    for (size_t i = 0; i < fade; ++i) {
        float k = static_cast<float>(i) / fade;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
    return s;
}

// Loops: the last `seconds` are blended into the first, so that the sound runs on without a seam
// when it starts again; the result is that much shorter.
Samples LoopSeam(Samples s, float seconds) {
    // Limiting the blend to a third of the buffer keeps the head being written apart from the tail
    // being read, so the blend can work in place.
    const size_t n = std::min(s.size() / 3, static_cast<size_t>(seconds * kRate));
    const size_t keep = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / n;
        // At i = 0 the value is exactly s[keep], the sample that followed the last one kept, so
        // the jump back to the start continues the wave. By the end of the blend the original head
        // has taken over. With 13 seconds and a blend of 1 second, 12 seconds remain.
        s[i] = s[i] * k + s[keep + i] * (1 - k);
    }
    s.resize(keep);
    return s;
}

// A bird's chirp: a quick sweep up or down.
void AddChirp(Samples& s, float start, float f0, float f1, float length, float amp) {
    float phase = 0;
    const size_t from = static_cast<size_t>(start * kRate);
    const size_t len = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < len && from + i < s.size(); ++i) {
        const float u = static_cast<float>(i) / len;
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by the time would bend the sweep. From 1600 to 2600 Hz the pitch is 2100 Hz
        // halfway.
        phase += 2 * kPi * (f0 + (f1 - f0) * u) / kRate;
        // The half-sine envelope starts at zero and returns to it, so a chirp can be mixed in
        // anywhere without a click.
        s[from + i] += amp * std::sin(kPi * u) * std::sin(phase);
    }
}

// Wind: low noise whose loudness and colour rise and fall in gusts.
void AddWind(Samples& s, Rng& rng, float amp, float gustPeriod) {
    // Both filters are low-pass; `high` merely lets more of the treble through.
    LowPass low(260), high(900);
    float gust = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // The two sines keep the target between 0 and 1. The second period is 0.37 of the first,
        // so successive gusts differ in shape.
        const float target = 0.5f + 0.3f * std::sin(2 * kPi * t / gustPeriod) +
                             0.2f * std::sin(2 * kPi * t / (gustPeriod * 0.37f) + 1.0f);
        // The gust trails its target with a lag of about 2000 samples, or 0.09 s. Starting from 0,
        // it also lets the wind fade in.
        gust += (target - gust) * 0.0005f;
        const float n = Noise(rng);
        // The brighter noise is multiplied by the gust twice, so it grows faster than the low
        // noise and strong gusts sound sharper, not just louder.
        s[i] += amp * gust * (2.0f * low(n) + 0.5f * gust * high(n));
    }
}

// A bell struck at each time: partials of a church bell, a long hum.
Samples Bell() {
    Samples s = Silence(10.0f);
    const float ratios[] = {0.5f, 1.0f, 1.183f, 1.506f, 2.0f, 2.514f, 2.662f, 3.011f, 4.166f};
    const float amps[] = {0.5f, 1.0f, 0.7f, 0.5f, 0.6f, 0.35f, 0.3f, 0.25f, 0.15f};
    const float decays[] = {4.0f, 2.8f, 2.2f, 1.6f, 1.3f, 0.9f, 0.8f, 0.55f, 0.4f};
    Rng rng(HashName("Bell"));
    // Three strikes, one each time the swinging bell reaches the far side.
    for (float strike : {0.75f, 3.75f, 6.75f}) {
        // The index runs through three parallel tables; an entry added to one must be added to the
        // others and to this limit.
        for (int k = 0; k < 9; ++k) {
            AddTone(s, strike, 300 * ratios[k], amps[k], decays[k]);
        }
        // A very short noise burst at the moment of the strike, gone after about 70 ms.
        AddBurst(s, rng, strike, 2500, 1.5f, 0.4f, 0.01f);
    }
    return Finish(s);
}

Samples SeaWhale() {
    Samples s = Silence(13.0f);
    Rng rng(HashName("SeaWhale"));
    LowPass sea(350);
    BandPass surf(3000, 0.7f);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // The shift by a quarter turn starts the sea at its quietest, 0.1, and brings the first
        // crest at 2 s. The 4 s period fits three times into the 12 s left after the seam.
        const float swell = 0.55f + 0.45f * std::sin(2 * kPi * t / 4.0f - kPi / 2);
        const float n = Noise(rng);
        // Squaring the swell keeps the hiss to the crests: in a trough it is 0.01 while the low
        // rumble is still 0.1.
        s[i] = 2.5f * sea(n) * swell + 0.08f * surf(n) * swell * swell;
        // Two songs: long moans that rise and fall.
        for (float start : {1.5f, 7.0f}) {
            // The songs last 3.2 s and do not overlap, so they can share one phase. Both lie
            // outside the last second, which LoopSeam folds into the start.
            if (t > start && t < start + 3.2f) {
                const float u = (t - start) / 3.2f;
                // The moan climbs from 160 to 280 Hz at its middle and sinks back, with a 5 Hz
                // wobble four times a second.
                const float freq = 160 + 120 * std::sin(kPi * u) + 5 * std::sin(2 * kPi * 4 * t);
                phase += 2 * kPi * freq / kRate;
                const float env = std::sin(kPi * u);
                s[i] += 0.35f * env * (std::sin(phase) + 0.3f * std::sin(2 * phase));
            }
        }
    }
    return Finish(LoopSeam(s, 1.0f), 0.8f);
}

Samples EagleCall() {
    Samples s = Silence(8.5f);
    Rng rng(HashName("EagleCall"));
    AddWind(s, rng, 0.08f, 5.0f);
    for (float start : {0.1f, 0.6f, 1.2f, 4.6f}) {
        float phase = 0;
        BandPass air(2600, 2);
        const size_t from = static_cast<size_t>(start * kRate);
        // Truncating the length keeps u below 1 in the loop; past 1 the fractional power of 1 - u
        // would have no real value.
        const size_t len = static_cast<size_t>(0.38f * kRate);
        for (size_t i = 0; i < len && from + i < s.size(); ++i) {
            const float t = Time(i);
            const float u = t / 0.38f;
            // The cry falls from 3000 to 2200 Hz, and a fast 40 Hz warble of 150 Hz either way
            // roughens it.
            const float freq = 3000 - 800 * u + 150 * std::sin(2 * kPi * 40 * t);
            phase += 2 * kPi * freq / kRate;
            // A 20 ms attack followed by a falling curve that reaches about zero at the end of the
            // call.
            const float env = std::min(1.0f, t * 50) * std::pow(1 - u, 1.5f);
            s[from + i] +=
                env * (std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.25f * air(Noise(rng)));
        }
    }
    return Finish(s, 0.7f);
}

Samples Wind() {
    Samples s = Silence(13.0f);
    Rng rng(HashName("Wind"));
    // After the seam 12 s remain, exactly two of the 6 s main gusts, so the loop joins at a like
    // point of the swell.
    AddWind(s, rng, 1.0f, 6.0f);
    return Finish(LoopSeam(s, 1.0f), 0.6f);
}

Samples Monkey() {
    Samples s = Silence(8.0f);
    Rng rng(HashName("Monkey"));
    // Bouts of calls, rising in pitch and excitement, with rests between.
    int call = 0;
    for (float bout : {0.1f, 3.0f, 5.6f}) {
        for (int c = 0; c < 6; ++c, ++call) {
            // The spacing is drawn separately for each call, so the first falls exactly on the
            // bout and later ones may overlap, which mixing by addition allows. A bout is over
            // within about 1.9 s, which leaves the rest before the next.
            const float start = bout + c * rng.Range(0.2f, 0.34f);
            // Each call starts 40 Hz higher on average than the one before, and climbs by half of
            // its own pitch while it sounds.
            const float base = rng.Range(330, 520) + c * 40.0f;
            // From the fourth call of a bout the upper harmonics come in at full strength, which
            // makes the voice harsher.
            const float bright = c >= 3 ? 1.0f : 0.4f;
            float phase = 0;
            const size_t from = static_cast<size_t>(start * kRate);
            const size_t len = static_cast<size_t>(0.2f * kRate);
            for (size_t i = 0; i < len && from + i < s.size(); ++i) {
                const float t = Time(i);
                const float u = t / 0.2f;
                phase += 2 * kPi * base * (1 + 0.5f * u) / kRate;
                const float env = std::sin(kPi * u);
                s[from + i] += env * (std::sin(phase) + 0.5f * bright * std::sin(2 * phase) +
                                      0.3f * bright * std::sin(3 * phase));
            }
        }
    }
    return Finish(s, 0.7f);
}

Samples JaguarAttack() {
    Samples s = Silence(8.0f);
    Rng rng(HashName("JaguarAttack"));
    LowPass body(900);
    float phase = 0;
    // A roar, then growls that fade.
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        const float roar =
            t < 1.8f ? 1.0f
                     : std::exp(-(t - 1.8f) * 0.6f) * (0.5f + 0.5f * std::sin(2 * kPi * t / 1.3f));
        // The pitch drops from 110 to 80 Hz during the roar and then stays around 70. Random
        // jitter of up to 6 Hz per sample makes it hoarse.
        const float freq = (t < 1.8f ? 110 - 30 * (t / 1.8f) : 70) + 6 * Noise(rng);
        phase += freq / kRate;
        // The phase is counted in cycles here, not radians, so its fractional part maps directly
        // to a sawtooth between -1 and 1.
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        const float growl = 0.6f + 0.4f * std::sin(2 * kPi * 28 * t);
        const float env = std::min(1.0f, t * 20) * roar;
        const float raw = (0.7f * saw + 0.8f * Noise(rng)) * growl * env;
        // The tanh bends loud peaks over gently and keeps the sample between -1 and 1, adding the
        // overtones of a strained throat.
        s[i] = std::tanh(3 * body(raw));
    }
    return Finish(s, 0.85f);
}

Samples JaguarRest() {
    Samples s = Silence(9.0f);
    Rng rng(HashName("JaguarRest"));
    LowPass breath(300);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Taking the absolute value gives one breath per 1.8 s and also keeps the fractional power
        // defined. The exponent lengthens the quiet between breaths.
        const float breathing = std::pow(std::abs(std::sin(kPi * t / 1.8f)), 1.5f);
        const float purr = 0.5f + 0.5f * std::sin(2 * kPi * 22 * t);
        // The 22 Hz purr never closes the breath completely: its factor runs from 0.3 to 1.
        s[i] = breath(Noise(rng)) * breathing * (0.3f + 0.7f * purr);
    }
    return Finish(LoopSeam(s, 0.9f), 0.5f);
}

Samples Jungle() {
    Samples s = Silence(13.0f);
    Rng rng(HashName("Jungle"));
    // Insects: a high shimmer; birds: chirps, trills and a toucan's croak now and then.
    BandPass cicada(5200, 6);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Two modulations lie on the narrow noise band: a 33 Hz flutter for the shimmer and a 5 s
        // swell for the chorus.
        s[i] += 0.5f * cicada(Noise(rng)) * (0.6f + 0.4f * std::sin(2 * kPi * 33 * t)) *
                (0.6f + 0.4f * std::sin(2 * kPi * t / 5.0f));
    }
    for (int i = 0; i < 40; ++i) {
        // The latest chirp ends at 12.65 s, inside the buffer. Those in the last second are folded
        // into the start by LoopSeam.
        const float start = rng.Range(0.1f, 12.5f);
        const float f = rng.Range(1800, 4200);
        AddChirp(s, start, f, f * rng.Range(0.7f, 1.4f), rng.Range(0.05f, 0.15f),
                 rng.Range(0.2f, 0.4f));
    }
    for (float start : {2.0f, 7.5f}) {
        for (int k = 0; k < 4; ++k) {
            // Four narrow bursts 0.18 s apart form one croak; the high q gives the noise a
            // recognisable pitch near 700 Hz.
            AddBurst(s, rng, start + k * 0.18f, 700, 6, 0.5f, 0.05f);
        }
    }
    return Finish(LoopSeam(s, 1.0f), 0.6f);
}

Samples Butterflies() {
    Samples s = Silence(8.0f);
    Rng rng(HashName("Butterflies"));
    for (int i = 0; i < 240; ++i) {
        // A wingbeat is a noise burst of about 83 ms. The latest start, 7.9 s, still leaves room
        // for it before the buffer ends.
        AddBurst(s, rng, rng.Range(0, 7.9f), rng.Range(2000, 4000), 3, rng.Range(0.1f, 0.3f),
                 0.012f);
    }
    for (int i = 0; i < 14; ++i) {
        AddTone(s, 0.2f + i * 0.55f, rng.Range(1500, 2500), 0.12f, 0.4f);
    }
    return Finish(s, 0.5f);
}

Samples Canals() {
    Samples s = Silence(13.0f);
    Rng rng(HashName("Canals"));
    LowPass water(700);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        s[i] = 1.5f * water(Noise(rng)) * (0.6f + 0.4f * std::sin(2 * kPi * t / 2.3f));
    }
    // Drops and little splashes against the canoe, the paddle's strokes, birds on the banks.
    for (int k = 0; k < 40; ++k) {
        const float start = rng.Range(0.1f, 12.5f);
        const float f0 = rng.Range(400, 700);
        const size_t from = static_cast<size_t>(start * kRate);
        float phase = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.1f * kRate) && from + i < s.size(); ++i) {
            const float t = Time(i);
            // A drop's pitch triples in 40 ms and then holds: 500 Hz goes to 1500. That quick rise
            // is what makes a plain sine sound like water.
            phase += 2 * kPi * f0 * (1 + 2 * std::min(t / 0.04f, 1.0f)) / kRate;
            s[from + i] += 0.2f * std::exp(-t / 0.03f) * std::sin(phase);
        }
    }
    for (float paddle = 0.8f; paddle < 12.0f; paddle += 1.6f) {
        AddBurst(s, rng, paddle, 1800, 0.8f, 0.5f, 0.2f);
    }
    for (int i = 0; i < 10; ++i) {
        const float f = rng.Range(2500, 3500);
        AddChirp(s, rng.Range(0.5f, 12.0f), f, f * 1.3f, 0.12f, 0.25f);
    }
    return Finish(LoopSeam(s, 1.0f), 0.6f);
}

Samples Axolotl() {
    Samples s = Silence(9.0f);
    Rng rng(HashName("Axolotl"));
    for (int k = 0; k < 70; ++k) {
        const float start = rng.Range(0.05f, 8.8f);
        const float f0 = rng.Range(600, 1400);
        const size_t from = static_cast<size_t>(start * kRate);
        float phase = 0;
        for (size_t i = 0; i < static_cast<size_t>(0.12f * kRate) && from + i < s.size(); ++i) {
            const float t = Time(i);
            // The bubble rises to 1.8 times its first pitch in 30 ms, for example from 1000 to
            // 1800 Hz, a gentler rise than the drops of Canals.
            phase += 2 * kPi * f0 * (1 + 0.8f * std::min(t / 0.03f, 1.0f)) / kRate;
            s[from + i] += rng.Range(0.2f, 0.4f) * std::exp(-t / 0.04f) * std::sin(phase);
        }
    }
    return Finish(LoopSeam(s, 0.8f), 0.6f);
}

Samples Crowd() {
    Samples s = Silence(10.0f);
    Rng rng(HashName("Crowd"));
    for (int v = 0; v < 16; ++v) {
        const float pitch = rng.Range(100, 250);
        const float rate = rng.Range(3, 6);
        const float offset = rng.Range(0, 1);
        // Two band-passes on the same sawtooth stand in for the resonances of a mouth, so the buzz
        // sounds like a vowel. Their centres are drawn per voice so that the voices differ.
        BandPass f1(rng.Range(500, 800), 4), f2(rng.Range(1000, 1600), 5);
        float phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const float t = Time(i);
            // Expectant voices swell into a cheer from 5 s.
            const float cheer = t > 5.0f ? std::min(1.0f, (t - 5.0f) * 0.8f) : 0.0f;
            // The cheer lifts the pitch by 40 percent, from 200 to 280 Hz say. The voice's number
            // shifts its vibrato so that the voices do not waver together.
            const float f =
                pitch * (1 + 0.4f * cheer) * (1 + 0.02f * std::sin(2 * kPi * 5 * t + v));
            phase += f / kRate;
            const float saw = 2 * (phase - std::floor(phase)) - 1;
            const float syllable = std::pow(std::abs(std::sin(kPi * (rate * t + offset))), 2.0f);
            // Before the cheer a voice pulses in syllables, `rate` of them a second. Once cheer
            // passes 0.5, at about 5.6 s, it holds steadily.
            const float amp = (0.4f + 0.6f * cheer) * (cheer > 0.5f ? 1.0f : syllable);
            s[i] += amp * (f1(saw) + 0.6f * f2(saw));
        }
    }
    return Finish(s, 0.7f);
}

Samples Applause() {
    Samples s = Silence(9.0f);
    Rng rng(HashName("Applause"));
    for (float t = 0; t < 8.9f;) {
        // Density climbs over the first 0.4 s and thins out from 6.5 s: at 7.7 s it is 0.5, which
        // doubles the gaps between claps.
        const float density =
            std::min(1.0f, t / 0.4f) * (t > 6.5f ? std::max(0.1f, (8.9f - t) / 2.4f) : 1.0f);
        AddBurst(s, rng, t, rng.Range(1000, 2500), 1.2f, rng.Range(0.3f, 1.0f),
                 rng.Range(0.008f, 0.015f));
        // Density is 0 at the very start, so the lower limit of 0.15 prevents a division by zero
        // and bounds the longest gap at about 147 ms. At full density claps come 4 to 22 ms apart.
        t += rng.Range(0.004f, 0.022f) / std::max(0.15f, density);
    }
    // Whistles and shouts of "¡Viva!" over the clapping.
    for (float start : {1.0f, 2.6f, 4.1f, 5.5f}) {
        AddChirp(s, start, 1600, 2600, 0.35f, 0.6f);
        // The falling whistle starts 0.05 s after the rising one has ended, so the pair is heard
        // as one call.
        AddChirp(s, start + 0.4f, 2600, 1500, 0.3f, 0.5f);
    }
    return Finish(s, 0.75f);
}

// Karplus-Strong plucked string.
void AddPluck(Samples& s, Rng& rng, float start, float freq, float amp, float seconds) {
    // The ring holds one period in whole samples, so the pitch is only approximate: 440 Hz gives
    // 50. At least two are needed for a sample to have a different neighbour to be averaged with.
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
        // Averaging neighbours on each round wears down the high harmonics first, as on a real
        // string, and the factor 0.996 makes the rest die away. The old value is read out before
        // it is replaced.
        ring[k] = 0.996f * 0.5f * (ring[k] + ring[(k + 1) % period]);
        s[from + i] += amp * out;
    }
}

float Midi(int note) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880. The float divisor matters: an
    // integer one would drop the semitones.
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

Samples PeriodMusic() {
    Samples s = Silence(16.5f);
    Rng rng(HashName("PeriodMusic"));
    // A short air in D major over a walking bass, in eighth notes, played twice with a turn.
    const int melody[] = {74, 78, 81, 78, 79, 76, 73, 69, 71, 74, 78, 76, 74, 73, 74, 74,
                          76, 78, 79, 81, 83, 81, 79, 78, 76, 74, 73, 71, 69, 73, 74, 74};
    const int bass[] = {50, 57, 55, 57, 47, 54, 45, 50, 52, 57, 55, 50, 43, 45, 50, 50};
    for (int pass = 0; pass < 2; ++pass) {
        // A pass lasts 8 s: 32 melody notes of 0.25 s or 16 bass notes of 0.5 s. Changing a
        // table's length means changing its loop limit and this offset.
        const float at = pass * 8.0f;
        for (int i = 0; i < 32; ++i) {
            // Notes ring for twice their spacing and so overlap the next. The last note of the
            // second pass starts at 15.75 s and, at 0.75 s, ends exactly with the buffer.
            AddPluck(s, rng, at + i * 0.25f, Midi(melody[i]), 0.5f, i == 31 ? 0.75f : 0.5f);
        }
        for (int i = 0; i < 16; ++i) {
            AddPluck(s, rng, at + i * 0.5f, Midi(bass[i]), 0.6f, 0.6f);
        }
    }
    return Finish(s, 0.7f);
}

Samples March() {
    Samples s = Silence(10.0f);
    Rng rng(HashName("March"));
    // Bass drum on the beat, snare rolls, and a fife's tune over them, at 112 beats a minute.
    const float beat = 60.0f / 112;
    for (int b = 0; b * beat < 9.6f; ++b) {
        const float t = b * beat;
        AddTone(s, t, 60, 0.9f, 0.18f);
        AddBurst(s, rng, t, 120, 1, 0.5f, 0.05f);
        if (b % 2 == 1) {
            for (int r = 0; r < 3; ++r) {
                // On alternate beats the snare strikes three times, a sixth of a beat or about 89
                // ms apart.
                AddBurst(s, rng, t + r * beat / 6, 3000, 0.7f, 0.45f, 0.04f);
            }
        }
    }
    const int tune[] = {79, 81, 83, 79, 84, 83, 81, 79, 78, 79, 81, 79, 78, 76, 74, 74};
    for (int i = 0; i < 16; ++i) {
        const float start = 0.5f + i * beat * 1.1f;
        float phase = 0;
        const size_t from = static_cast<size_t>(start * kRate);
        const size_t len = static_cast<size_t>(beat * 1.0f * kRate);
        for (size_t j = 0; j < len && from + j < s.size(); ++j) {
            const float t = Time(j);
            phase += 2 * kPi * Midi(tune[i]) * (1 + 0.004f * std::sin(2 * kPi * 6 * t)) / kRate;
            // The note opens in 17 ms and closes in the last 33 ms, reaching zero at its end, so
            // repeated notes stay separate.
            const float env = std::min(1.0f, t * 60) * std::min(1.0f, (beat - t) * 30);
            s[from + j] += 0.25f * env * (std::sin(phase) + 0.2f * std::sin(3 * phase));
        }
    }
    return Finish(s, 0.75f);
}

Samples Mangrove() {
    Samples s = Silence(13.0f);
    Rng rng(HashName("Mangrove"));
    LowPass lap(500);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // Cubing narrows the laps into short surges with long calm between: halfway up the swing
        // the value is only 0.125.
        const float wave = std::pow(0.5f + 0.5f * std::sin(2 * kPi * t / 2.6f), 3.0f);
        s[i] += 1.2f * lap(Noise(rng)) * (0.3f + 0.7f * wave);
    }
    for (int i = 0; i < 30; ++i) {
        const float start = rng.Range(0.2f, 12.6f);
        const float f = rng.Range(2200, 3800);
        for (int n = 0; n < rng.Int(1, 4); ++n) {
            // The chirps of one group share the starting pitch f, so they sound like the same
            // bird. They last 0.08 s at 0.12 s steps, which leaves a short gap between them.
            AddChirp(s, start + n * 0.12f, f, f * rng.Range(1.1f, 1.4f), 0.08f, 0.3f);
        }
    }
    return Finish(LoopSeam(s, 1.0f), 0.6f);
}

Samples Splash() {
    Samples s = Silence(8.0f);
    Rng rng(HashName("Splash"));
    // The snap of the jaws, the splash, then ripples lapping back to calm.
    AddBurst(s, rng, 0.0f, 900, 2, 1.0f, 0.02f);
    // The two wider bursts start slightly later and last longer than the snap, the deeper one
    // longest, so the sound sinks in pitch as it spreads.
    AddBurst(s, rng, 0.05f, 1200, 0.6f, 1.2f, 0.35f);
    AddBurst(s, rng, 0.1f, 400, 0.6f, 1.0f, 0.5f);
    LowPass lap(450);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Time(i);
        // The ripples are added, not assigned, because the bursts are already in the buffer. They
        // lap every 1.1 s while the slow decay quiets them.
        s[i] += 0.9f * lap(Noise(rng)) * std::exp(-t / 3.0f) *
                (0.5f + 0.5f * std::sin(2 * kPi * t / 1.1f));
    }
    for (int i = 0; i < 12; ++i) {
        AddChirp(s, rng.Range(0.3f, 2.0f), rng.Range(500, 900), rng.Range(900, 1400), 0.07f, 0.25f);
    }
    return Finish(s, 0.8f);
}

Samples Train() {
    Samples s = Silence(10.0f);
    Rng rng(HashName("Train"));
    // Chuffs that quicken, the clack of the rails, the whistle.
    float t = 0.1f;
    float gap = 0.5f;
    while (t < 9.7f) {
        AddBurst(s, rng, t, 500, 0.7f, 1.0f, 0.12f);
        AddBurst(s, rng, t + gap * 0.5f, 800, 0.7f, 0.5f, 0.08f);
        t += gap;
        // The gap shrinks by 7 percent per chuff, from 0.5 s to 0.465 and so on, and reaches its
        // floor of 0.22 after twelve steps. It changes only after t has advanced, so the second
        // chuff falls midway in the current gap.
        gap = std::max(0.22f, gap * 0.93f);
    }
    for (float c = 0.3f; c < 9.7f; c += 0.9f) {
        AddBurst(s, rng, c, 2500, 3, 0.5f, 0.015f);
        AddBurst(s, rng, c + 0.12f, 2500, 3, 0.4f, 0.015f);
    }
    for (float start : {1.2f, 6.5f}) {
        for (float f : {440.0f, 554.0f, 659.0f}) {
            const size_t from = static_cast<size_t>(start * kRate);
            const size_t len = static_cast<size_t>(1.3f * kRate);
            float phase = 0;
            for (size_t i = 0; i < len && from + i < s.size(); ++i) {
                const float u = static_cast<float>(i) / len;
                phase += 2 * kPi * f / kRate;
                // The three notes of the chord share this envelope, which opens in the first
                // twentieth of the blast and closes in the last eighth.
                const float env = std::min(1.0f, u * 20) * std::min(1.0f, (1 - u) * 8);
                s[from + i] += 0.18f * env * (std::sin(phase) + 0.4f * std::sin(2 * phase));
            }
        }
    }
    return Finish(s, 0.75f);
}

Samples Conch() {
    Samples s = Silence(9.0f);
    Rng rng(HashName("Conch"));
    AddWind(s, rng, 0.12f, 4.5f);
    // Two long blasts of a conch shell, each swelling and bending down at its end.
    for (float start : {0.5f, 4.5f}) {
        float phase = 0;
        BandPass breath(900, 3);
        const size_t from = static_cast<size_t>(start * kRate);
        const size_t len = static_cast<size_t>(2.6f * kRate);
        for (size_t i = 0; i < len && from + i < s.size(); ++i) {
            const float u = static_cast<float>(i) / len;
            // The pitch holds at 233 Hz for four fifths of the blast and then bends down, by 6
            // percent if it ran to the very end.
            const float f = 233 * (1 - 0.06f * std::max(0.0f, u - 0.8f) * 5);
            phase += 2 * kPi * f / kRate;
            // The sine reaches zero at u = 0.91 and the limit holds it there; without it the
            // envelope would turn negative and the tone would come back.
            const float env = std::sin(kPi * std::min(1.0f, u * 1.1f)) *
                              (0.8f + 0.2f * std::sin(2 * kPi * 5 * u));
            s[from + i] += 0.4f * env *
                           (std::sin(phase) + 0.5f * std::sin(2 * phase) +
                            0.25f * std::sin(3 * phase) + 0.3f * breath(Noise(rng)));
        }
    }
    return Finish(s, 0.7f);
}

} // namespace

std::vector<std::function<void()>> SoundJobs(const OutputDirs& out) {
    struct SoundSpec {
        const char* name;
        Samples (*make)();
    };
    // The name gives only the file name; the seed is set inside the generator, so renaming an
    // entry here does not change the sound.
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
        {"Wind", Wind},
        {"Jungle", Jungle},
        {"March", March},
        {"Mangrove", Mangrove},
        {"Splash", Splash},
        {"Train", Train},
        {"Conch", Conch},
    };
    std::vector<std::function<void()>> jobs;
    for (const SoundSpec& sound : sounds) {
        // Directory and table entry are captured by value, so a job can run after `out` and the
        // loop variable are gone. Each job builds its own buffer and random source and depends on
        // no other job.
        jobs.push_back([dir = out.resources / "Sounds", sound] {
            WriteWav(dir / (std::string(sound.name) + ".wav"), sound.make(), kSoundRate);
        });
    }
    return jobs;
}

} // namespace assetgen
