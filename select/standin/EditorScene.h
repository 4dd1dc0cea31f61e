#pragma once

#include "select/standin/StandInScene.h"

class EditorSceneData;

// The stage editor, until it is built: the back key returns to the player's own stages
// on the edited one.
class EditorScene : public StandInScene {
public:
    static EditorScene* create(EditorSceneData* data);

    EditorSceneData* getData() const;

protected:
    Folder::Type getReturnFolder() const override { return Folder::MYSTAGE; }
    stage::Index getReturnIndex() const override;

private:
    EditorScene() = default;
};
