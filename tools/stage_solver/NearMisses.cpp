/*
 * Keeps a ranking of tries by gap, smallest first, and turns it into text and back. Every miss
 * enters through offer, the parsed ones too, so lines read from text meet the same rules on
 * lineage, equal gaps and count as fresh tries. Offer inserts in order, which is why nothing is
 * sorted later.
 */
#include "tools/stage_solver/NearMisses.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace {

// More waypoints than any search family draws: a longer count is a malformed line.
constexpr std::size_t MOST_POINTS = 4096;
constexpr std::size_t MOST_STROKES = 16;

bool readStroke(std::istringstream& line, FingerStroke* stroke)
{
    std::size_t points = 0;
    // The count is checked before the resize, so a garbled number cannot ask for a huge
    // allocation.
    if (!(line >> stroke->startFrame >> points) || points == 0 || points > MOST_POINTS) {
        return false;
    }
    stroke->path.resize(points);
    for (platform::Vec2& point : stroke->path) {
        if (!(line >> point.x >> point.y) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            return false;
        }
    }
    return true;
}

} // namespace

void NearMisses::offer(Miss miss)
{
    const auto sameLineage = std::find_if(_best.begin(), _best.end(),
                                          [&miss](const Miss& kept) { return kept.lineage == miss.lineage; });
    const bool sameGap =
        std::any_of(_best.begin(), _best.end(), [&miss](const Miss& kept) { return kept.gap == miss.gap; });
    // With lineage 7 kept at 12.5, its new miss at 14 is turned away, while one at 9 goes on to
    // replace it.
    if (sameGap || (sameLineage != _best.end() && miss.gap >= sameLineage->gap)) {
        return;
    }
    if (sameLineage != _best.end()) {
        // Must come before the search for the place, since erasing shifts the later entries and
        // invalidates iterators to them.
        _best.erase(sameLineage);
    }
    const auto place = std::upper_bound(_best.begin(), _best.end(), miss.gap,
                                        [](float gap, const Miss& kept) { return gap < kept.gap; });
    // With three kept at most and gaps 2, 5 and 9 held, a gap of 11 gets place 3 and is dropped.
    if (static_cast<std::size_t>(place - _best.begin()) >= _kept) {
        return;
    }
    _best.insert(place, std::move(miss));
    if (_best.size() > _kept) {
        _best.pop_back();
    }
}

std::string NearMisses::text() const
{
    std::ostringstream text;
    // Nine significant digits bring a float back exactly, so the equal-gap test still works on
    // misses read from text.
    text << std::setprecision(9);
    for (const Miss& miss : _best) {
        text << miss.gap << ' ' << miss.lineage << ' ' << miss.family << ' ' << miss.strokes.size();
        for (const FingerStroke& stroke : miss.strokes) {
            text << ' ' << stroke.startFrame << ' ' << stroke.path.size();
            for (const platform::Vec2& point : stroke.path) {
                text << ' ' << point.x << ' ' << point.y;
            }
        }
        text << '\n';
    }
    return text.str();
}

void NearMisses::read(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string lineText; std::getline(lines, lineText);) {
        std::istringstream line(lineText);
        Miss miss;
        std::size_t strokes = 0;
        if (!(line >> miss.gap >> miss.lineage >> miss.family >> strokes) || !std::isfinite(miss.gap) || strokes == 0 ||
            strokes > MOST_STROKES) {
            continue;
        }
        miss.strokes.resize(strokes);
        const bool whole = std::all_of(miss.strokes.begin(), miss.strokes.end(),
                                       [&line](FingerStroke& stroke) { return readStroke(line, &stroke); });
        std::string rest;
        // Anything left after the last stroke makes the line malformed.
        if (whole && !(line >> rest)) {
            offer(std::move(miss));
        }
    }
}
