/*
 * Turns a manifest into files on disk. Pictures without a sheet become PNG files of their own,
 * while the others are grouped by sheet, painted, packed and copied into one shared image with a
 * property list that records where each frame lies. Sounds are synthesized one by one and then
 * listed in the bank's cue file. The output folders are cleared before anything is written, and
 * each failed write raises an exception that ends the run, so files finished earlier stay on disk.
 */
#include "tools/assets/AssetGenerator.h"

#include "platform/base/StringUtils.h"
#include "platform/storage/PropertyList.h"
#include "tools/assets/FramePainter.h"
#include "tools/assets/PngWriter.h"
#include "tools/assets/SheetPacker.h"
#include "tools/assets/SoundSynth.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace assets {

namespace {

namespace fs = std::filesystem;

// The bank's cue file: one "<cue> <file>" line per sound, the cue being the file's stem.
void writeSoundBank(const std::vector<SoundEntry>& sounds, const std::string& path)
{
    // With no sounds nothing has created the sound folder again after generate() cleared it, so
    // opening the bank there would fail.
    if (sounds.empty()) {
        return;
    }
    std::ofstream bank(path, std::ios::binary | std::ios::trunc);
    bank << "# cue file\n";
    for (const SoundEntry& sound : sounds) {
        // For example "ui/tap.ogg" gives the line "tap ui/tap.ogg". The cue drops folder and
        // extension, so two files with the same stem share a cue.
        bank << fs::path(sound.file).stem().string() << ' ' << sound.file << '\n';
    }
    // The stream buffers its output, so a failed open or write is certain to show only once the
    // data is flushed.
    if (!bank.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

using platform::StringUtils;
using platform::Value;
using platform::ValueMap;

void ensureParentFolder(const std::string& path)
{
    std::error_code error;
    // A folder that already exists is not an error here, so this can run before each file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (error) {
        throw std::runtime_error("cannot create the folder of " + path + ": " + error.message());
    }
}

void writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    ensureParentFolder(path);
    if (!PngWriter::write(path, rgba, width, height)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Copies a frame into the sheet and repeats its outermost pixels one texel outwards,
// so filtering at the frame's edge never reads a neighbour.
void blit(std::vector<std::uint8_t>& sheet, int sheetWidth, const std::vector<std::uint8_t>& frame,
          const PackedFrame& placed)
{
    // The loops run one texel past the frame on all sides and clamp back to its edge. A frame 2
    // wide placed at x = 1 fills sheet columns 0 to 3 from source columns 0, 0, 1, 1. The packer
    // must therefore leave at least one texel free around each frame, or this writes over a
    // neighbour or outside the sheet.
    for (int y = -1; y <= placed.height; ++y) {
        const int sourceY = std::clamp(y, 0, placed.height - 1);
        for (int x = -1; x <= placed.width; ++x) {
            const int sourceX = std::clamp(x, 0, placed.width - 1);
            const std::size_t from = (static_cast<std::size_t>(sourceY) * static_cast<std::size_t>(placed.width) +
                                      static_cast<std::size_t>(sourceX)) *
                4;
            const std::size_t to = (static_cast<std::size_t>(placed.y + y) * static_cast<std::size_t>(sheetWidth) +
                                    static_cast<std::size_t>(placed.x + x)) *
                4;
            std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        sheet.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
}

ValueMap frameEntry(const PackedFrame& frame)
{
    ValueMap entry;
    entry["frame"] = Value(StringUtils::format("{{%d,%d},{%d,%d}}", frame.x, frame.y, frame.width, frame.height));
    entry["offset"] = Value("{0,0}");
    entry["rotated"] = Value(false);
    entry["sourceColorRect"] = Value(StringUtils::format("{{0,0},{%d,%d}}", frame.width, frame.height));
    entry["sourceSize"] = Value(StringUtils::format("{%d,%d}", frame.width, frame.height));
    return entry;
}

void writeSheet(const std::string& sheet, const std::vector<const PictureEntry*>& pictures,
                const std::string& outputDirectory)
{
    // Keyed by name, so each frame finds its pixels again whatever order the packer returns. Names
    // must be unique within a sheet, as they are also the keys of the frame map.
    std::map<std::string, std::vector<std::uint8_t>> pixels;
    std::vector<PackedFrame> frames;
    for (const PictureEntry* picture : pictures) {
        pixels[picture->name] = FramePainter::paint(*picture).toRgba8();
        frames.push_back({picture->name, picture->width, picture->height, 0, 0});
    }
    const PackedSheet packed = SheetPacker::pack(std::move(frames));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(packed.width) * static_cast<std::size_t>(packed.height) * 4,
                                   0);
    ValueMap frameMap;
    for (const PackedFrame& frame : packed.frames) {
        blit(rgba, packed.width, pixels[frame.name], frame);
        frameMap[frame.name] = Value(frameEntry(frame));
    }
    const std::string base = outputDirectory + "/texture/" + sheet;
    // This must come before the plist is opened, because it creates the folder and an ofstream
    // does not.
    writePng(base + ".png", rgba, packed.width, packed.height);

    ValueMap metadata;
    metadata["format"] = Value(2);
    metadata["size"] = Value(StringUtils::format("{%d,%d}", packed.width, packed.height));
    // The image lies beside its plist, so only the last part of the name is stored: sheet
    // "menu/icons" gives "icons.png".
    const std::string textureFile = std::filesystem::path(sheet).filename().string() + ".png";
    metadata["textureFileName"] = Value(textureFile);
    metadata["realTextureFileName"] = Value(textureFile);
    ValueMap root;
    root["frames"] = Value(std::move(frameMap));
    root["metadata"] = Value(std::move(metadata));
    std::ofstream plist(base + ".plist", std::ios::binary | std::ios::trunc);
    plist << platform::PropertyList::toXml(root);
    if (!plist.flush()) {
        throw std::runtime_error("cannot write " + base + ".plist");
    }
}

} // namespace

void AssetGenerator::generate(const Manifest& manifest, const std::string& outputDirectory)
{
    // The sheet and sound folders hold generated files only; start them afresh so
    // nothing dropped from the manifest lingers.
    for (const char* folder : {"texture", "sound"}) {
        std::error_code error;
        // A folder that does not exist counts as removed and sets no error, so a first run passes.
        fs::remove_all(fs::path(outputDirectory) / folder, error);
        if (error) {
            throw std::runtime_error("cannot clear " + outputDirectory + "/" + folder + ": " + error.message());
        }
    }
    // A sheet can be packed only when all its pictures are known, so they are collected first. The
    // pointers refer into the manifest, which must stay unchanged until the sheets are written.
    std::map<std::string, std::vector<const PictureEntry*>> sheets;
    for (const PictureEntry& picture : manifest.pictures) {
        if (picture.sheet.empty()) {
            const Canvas canvas = FramePainter::paint(picture);
            writePng(outputDirectory + "/" + picture.name, canvas.toRgba8(), canvas.getWidth(), canvas.getHeight());
        } else {
            sheets[picture.sheet].push_back(&picture);
        }
    }
    for (const auto& [sheet, pictures] : sheets) {
        writeSheet(sheet, pictures, outputDirectory);
    }
    for (const SoundEntry& sound : manifest.sounds) {
        const std::string path = outputDirectory + "/sound/" + sound.file;
        ensureParentFolder(path);
        const std::vector<std::int16_t> samples = SoundSynth::synthesize(sound);
        // The comparison is case-sensitive: only a lower-case ".ogg" selects Vorbis, and any other
        // ending gets WAV data.
        const bool ogg = fs::path(sound.file).extension() == ".ogg";
        if (!(ogg ? SoundSynth::writeOggVorbis(path, samples) : SoundSynth::writeWav(path, samples))) {
            throw std::runtime_error("cannot write " + path);
        }
    }
    writeSoundBank(manifest.sounds, outputDirectory + "/sound/sound.ckb");
}

} // namespace assets
