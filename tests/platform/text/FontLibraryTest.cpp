/*
 * Checks how font names and file names resolve to shared font chains: which give the default
 * chain, which give none, and how a named file falls back.
 */
#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FontLibraryTest, ResolvesFontNamesToChains)
{
    FontLibrary& library = FontLibrary::getInstance();
    const FontChain* defaultChain = library.getSystemFontChain("");
    ASSERT_NE(defaultChain, nullptr);
    EXPECT_EQ(defaultChain->getFaces().size(), 6u);
    EXPECT_EQ(library.getSystemFontChain("Helvetica"), defaultChain);
    EXPECT_EQ(library.getFileFontChain("/system/fonts/DroidSans.ttf"), defaultChain);

    EXPECT_EQ(library.getFileFontChain("missing.ttf"), nullptr);
    // A file that exists but is no font gives null, just like a missing one.
    EXPECT_EQ(library.getFileFontChain(PLINKORA_SOURCE_DIR "/CMakeLists.txt"), nullptr);

    // A named file comes first and falls back to the default chain.
    const FontChain* thai = library.getFileFontChain("NotoSansThai-Regular.ttf");
    ASSERT_NE(thai, nullptr);
    // Pointers are compared: the named file must reuse the face the default chain already holds,
    // not load a second copy.
    EXPECT_EQ(thai->getPrimaryFace(), defaultChain->getFaces()[2]);
    EXPECT_EQ(thai->faceFor(U'A'), defaultChain->getPrimaryFace());
    EXPECT_EQ(thai->faceFor(U'ท'), thai->getPrimaryFace());
    EXPECT_EQ(library.getFileFontChain(library.getFontDirectory() + "/NotoSansThai-Regular.ttf"), thai);
}

} // namespace
} // namespace platform
