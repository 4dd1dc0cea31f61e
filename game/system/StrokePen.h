#pragma once

#include "pen/Pen.h"

// Older name of the catalogue's pen, kept until its last user moves to Pen.
using StrokePen = Pen;
