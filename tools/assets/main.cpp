// plinkora_assets <manifest> <output folder>: draws every sheet, picture and sound
// the manifest lists into the output folder (the build's resources).
#include "tools/assets/AssetGenerator.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <manifest> <output folder>\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        assets::AssetGenerator::generate(assets::Manifest::parse(text.str()), argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
