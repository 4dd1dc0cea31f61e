#pragma once

#include "pen/Category.h"
#include "pen/Pen.h"
#include "platform/base/Vec2.h"

#include <string>
#include <vector>

// The pen catalogue: categories and pens read once from the enciphered data files,
// and every query over them. Ownership and availability come from the player data.
class PenFactory {
public:
    static constexpr const char* CATEGORY_DATA_FILE = "data/category_data";
    static constexpr const char* PEN_DATA_FILE = "data/pen_data_android";

    PenFactory() = delete;

    // Each load replaces what an earlier one read. Pens load after the categories.
    static void loadCategoryData();
    static void loadPenData();

    // The pen with that number, else the first pen of the first category (else the
    // default pen while nothing is loaded).
    static Pen create(int penIndex);
    // The pen at `position` of category number `category`; the fallback of create(int)
    // when there is none.
    static Pen create(int category, int position);
    // The pens of category number `category`; empty when there is none.
    static std::vector<Pen> getPendata(int category);
    static const std::vector<Category>& getAllCategories();
    // The first category with that index or prefix; the first category (or the pencil
    // category while nothing is loaded) when none matches.
    static Category getCategoryData(int index);
    static Category getCategoryData(const std::string& prefix);
    static bool isCategoryExists(int index);

    // Sorted by ascending sort number.
    static std::vector<Category> getOwnCategories();
    static std::vector<Category> getAvailableCategories();
    // Standard categories that are available but not owned: the candidates of a trial.
    static std::vector<Category> getTrialAvailableCategories();
    // What the pen shop lists: available categories, and those whose hint may show.
    static std::vector<Category> getShowCaseCategories();
    static void sortCategories(std::vector<Category>& categories);

    static int getCategorySize();
    static int getStandardCategorySize();
    static int getOwnAllCategorySize();
    static int getOwnStandardCategorySize();
    static int getOwnSpecialCategorySize();

    static bool canShowPenHint(const Category& category);

    static bool hasAndroidPenImage(int penIndex);
    static std::string getPenFileName(int penIndex);
    static std::string getThumbnailName(int penIndex);
    static std::string getThumbnailName(int category, int position);
    // The nib of the category's pen image, in fractions of its size from the bottom left.
    static platform::Vec2 getCategoryAnchorPoint(int category);
};
