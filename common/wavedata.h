#pragma once
// Builds the wave files the programs make themselves (the signal sound, spoken items): a
// 44-byte RIFF WAVE header for mono 16-bit PCM followed by the samples.
#include <QByteArray>

namespace drill {

namespace WaveData {

// The wave file of little-endian 16-bit mono `samples` at `sampleRate`; an odd last byte
// (half a sample) is left out.
QByteArray monoPcm16(const QByteArray &samples, int sampleRate);

} // namespace WaveData

} // namespace drill
