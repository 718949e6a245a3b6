// Playing time of the sound files the engine loads, read from their headers, for the silent backend.
#pragma once
#include <cstdint>
#include <vector>

// 16- or 8-bit PCM RIFF wave; throws TOmegaAudioError when it is not one.
double WaveSeconds(const std::vector<std::uint8_t>& bytes);
// MPEG audio layer III, with or without an ID3v2 tag; throws TOmegaAudioError without a frame.
double Mp3Seconds(const std::vector<std::uint8_t>& bytes);
// Either of the two, told apart by the RIFF header.
double SoundFileSeconds(const std::vector<std::uint8_t>& bytes);
