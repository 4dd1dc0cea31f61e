/*
 * Carries the folder, view and index the hub opens with, and names the sprite and sound files it
 * uses. The names are derived from type constants, so adding a resource means extending a list
 * here.
 */
#include "select/LevelSelectSceneData.h"

#include "app/common/SoundType.h"
#include "app/common/SpriteType.h"

#include <new>

LevelSelectSceneData* LevelSelectSceneData::create(Folder::Type folder, LevelSelect::Mode mode,
                                                   const stage::Index& index)
{
    // A failed allocation gives null, which the condition below catches before init() is called.
    auto* data = new (std::nothrow) LevelSelectSceneData(folder, mode, index);
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init());
}

std::vector<std::string> LevelSelectSceneData::getSpriteFramesFiles() const
{
    std::vector<std::string> files;
    // "tutorial" holds the tapping cursor of the story tutorial's masks.
    for (sprite::Type type :
         {sprite::HOME_SCENE, sprite::OBJECTS, sprite::GIMMICKS, sprite::PEN_HINT, sprite::BUILDER_SELECT,
          sprite::BUILDER_POPUP, sprite::ANDROIDS, sprite::COUNTRIES, sprite::TUTORIAL}) {
        files.push_back(sprite::plistNameFromType(type));
    }
    return files;
}

std::vector<std::string> LevelSelectSceneData::getSpriteFramesFilesReadOnLookUp() const
{
    // Both sheets also appear in getSpriteFramesFiles(); a sheet named here should stay in that
    // list too.
    return {sprite::plistNameFromType(sprite::BUILDER_POPUP), sprite::plistNameFromType(sprite::COUNTRIES)};
}

std::vector<std::string> LevelSelectSceneData::getSEFiles() const
{
    std::vector<std::string> files;
    for (Sound::SE::Type type : {Sound::SE::STAMP, Sound::SE::GET_COIN, Sound::SE::COIN, Sound::SE::SLIDE,
                                 Sound::SE::OPEN, Sound::SE::CLOSE, Sound::SE::SELECT, Sound::SE::CLEAR_BADGE}) {
        // The returned order follows the list of types above.
        files.push_back(Sound::SE::stringFromType(type));
    }
    return files;
}
