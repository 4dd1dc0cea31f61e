/*
 * Converts between pen kinds and category numbers by a plus-one rule with four exceptions, kept in
 * one table that both directions read.
 */
#include "pen/PenType.h"

#include <map>

namespace {

constexpr int LAST_KIND = 70;

// The kinds whose category is not kind + 1.
const std::map<pen::Type, int>& swappedCategories()
{
    static const std::map<pen::Type, int> categories = {{41, 44}, {42, 45}, {43, 42}, {44, 43}};
    return categories;
}

} // namespace

int penTypeToCategoryIndex(pen::Type type)
{
    if (type < 0 || type > LAST_KIND) {
        return 1;
    }
    const auto it = swappedCategories().find(type);
    return it != swappedCategories().end() ? it->second : type + 1;
}

pen::Type categoryIndexToPenType(int category)
{
    if (category < 1 || category > LAST_KIND + 1) {
        return 0;
    }
    // The table is keyed by kind, so the inverse searches its values: category 42 gives kind 43,
    // not 41.
    for (const auto& [kind, swapped] : swappedCategories()) {
        if (swapped == category) {
            return kind;
        }
    }
    return category - 1;
}
