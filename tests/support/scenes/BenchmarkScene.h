#pragma once

namespace platform {
class Node;
}

// The scenes the render benchmarks time and the batching tests count: sprites from
// one atlas, labels and draw nodes over a 1136 x 640 window.
namespace renderbench {

constexpr int WINDOW_WIDTH = 1136;
constexpr int WINDOW_HEIGHT = 640;

// Makes the 16 atlas frames (64 x 64 each) once; they stay until unloadAtlas.
void loadAtlas();
// Lets the frames and their texture go; while the GL context still lives.
void unloadAtlas();
// `count` sprites of the atlas frames spread over the window.
platform::Node* makeAtlasSprites(int count);
// 200 sprites, 20 labels (10 of them with a shadow) and 10 draw nodes.
platform::Node* makeMixedScene();

} // namespace renderbench
