#include "platform/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Read position over the undecoded bytes, for libvorbisfile's callbacks.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t position;
};

std::size_t readMemory(void* destination, std::size_t size, std::size_t count, void* source)
{
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) {
        return 0;
    }
    std::size_t available = reader->bytes->size() - reader->position;
    std::size_t items = std::min(count, available / size);
    if (items == 0) {
        return 0;
    }
    std::memcpy(destination, reader->bytes->data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence)
{
    auto* reader = static_cast<MemoryReader*>(source);
    auto size = static_cast<ogg_int64_t>(reader->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(reader->position);
    } else if (whence == SEEK_END) {
        base = size;
    } else if (whence != SEEK_SET) {
        return -1;
    }
    ogg_int64_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    reader->position = static_cast<std::size_t>(target);
    return 0;
}

long tellMemory(void* source)
{
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

} // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int sampleRate, int channels)
    : _samples(std::move(samples)), _sampleRate(sampleRate), _channels(channels == 1 ? 1 : 2)
{
    _samples.resize(_samples.size() - _samples.size() % _channels);
}

std::shared_ptr<const AudioClip> AudioClip::fromOggVorbis(const std::vector<std::uint8_t>& bytes)
{
    MemoryReader reader {&bytes, 0};
    OggVorbis_File file;
    ov_callbacks callbacks {readMemory, seekMemory, nullptr, tellMemory};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr || info->channels < 1 || info->rate <= 0) {
        ov_clear(&file);
        return nullptr;
    }
    const int sampleRate = static_cast<int>(info->rate);
    // One channel only when every chained stream is mono.
    std::size_t outputChannels = 1;
    for (long link = 0; link < ov_streams(&file); ++link) {
        const vorbis_info* linkInfo = ov_info(&file, static_cast<int>(link));
        if (linkInfo == nullptr || linkInfo->channels != 1) {
            outputChannels = 2;
        }
    }
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> buffer(8192);
    bool failed = false;
    int section = 0;
    for (;;) {
        long got = ov_read(&file, reinterpret_cast<char*>(buffer.data()),
                           static_cast<int>(buffer.size() * sizeof(std::int16_t)), 0, 2, 1, &section);
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        const vorbis_info* sectionInfo = ov_info(&file, section);
        if (sectionInfo == nullptr || sectionInfo->channels < 1 || sectionInfo->rate != info->rate) {
            failed = true;
            break;
        }
        auto channels = static_cast<std::size_t>(sectionInfo->channels);
        std::size_t frames = static_cast<std::size_t>(got) / (sizeof(std::int16_t) * channels);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const std::int16_t* first = buffer.data() + frame * channels;
            samples.push_back(first[0]);
            if (outputChannels == 2) {
                samples.push_back(channels > 1 ? first[1] : first[0]);
            }
        }
    }
    ov_clear(&file);
    if (failed) {
        return nullptr;
    }
    samples.shrink_to_fit();
    return std::make_shared<const AudioClip>(std::move(samples), sampleRate, static_cast<int>(outputChannels));
}

} // namespace platform
