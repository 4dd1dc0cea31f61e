/*
 * Gives the scene data's destructor its default body out of line.
 */
#include "app/PlinkoraSceneData.h"

PlinkoraSceneData::~PlinkoraSceneData() = default;
