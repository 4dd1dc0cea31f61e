#pragma once

// The OpenGL ES 2.0 API with the extension declarations the engine uses.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
