/*
 * Lists the sprite sheets and sound effects the title needs, turning enum values into file names.
 */
#include "app/title/TitleSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteType.h"

#include <new>

TitleSceneData* TitleSceneData::create()
{
    auto* data = new (std::nothrow) TitleSceneData();
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}

std::vector<std::string> TitleSceneData::getSpriteFramesFiles() const
{
    // The list is built anew on each call, in the order given.
    std::vector<std::string> files;
    for (sprite::Type type : {sprite::TITLE_SCENE, sprite::OBJECTS, sprite::OPENING_ANDROID}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}

std::vector<std::string> TitleSceneData::getSEFiles() const
{
    std::vector<std::string> files;
    // HIGHLIGHTER, MECHANICALPENCIL and STAMP are played by TitleDroid; keep this list in step
    // with what the title's animations play.
    for (Sound::SE::Type type : {Sound::SE::BALL_APPEAR, Sound::SE::CLEAR, Sound::SE::HIGHLIGHTER,
                                 Sound::SE::MECHANICALPENCIL, Sound::SE::STAMP}) {
        files.push_back(Sound::SE::stringFromType(type));
    }
    return files;
}
