#pragma once

namespace pen {

// A pen kind, 0 to 70; each belongs to one category number 1 to 71.
using Type = int;

} // namespace pen

// Kind t is category t + 1, except that kinds 41, 42, 43 and 44 are categories 44, 45,
// 42 and 43. A kind outside 0..70 gives category 1.
int penTypeToCategoryIndex(pen::Type type);
// The inverse; a category outside 1..71 gives kind 0.
pen::Type categoryIndexToPenType(int category);
