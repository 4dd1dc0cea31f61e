#pragma once

#include <cstdint>
#include <vector>

// A sine tone encoded as an Ogg Vorbis file in memory.
std::vector<std::uint8_t> encodeOggTone(double seconds, int sampleRate, int channels, float frequency = 440.0f);
