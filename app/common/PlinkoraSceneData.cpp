/*
 * Gives the pure virtual destructor the body that derived destructors need.
 */
#include "app/common/PlinkoraSceneData.h"

PlinkoraSceneData::~PlinkoraSceneData() = default;
