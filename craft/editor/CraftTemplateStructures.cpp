/*
 * Supplies the starting layouts as JSON text, one string per template, from a list built once and
 * shared by its callers. CraftTemplateTable counts the entries to work out its pages and makes the
 * stage of a card from one string, so an entry's place in the list fixes the page and slot where
 * it appears. The text is not parsed or checked here; a mistake in it can show only when a stage
 * is made from it.
 */
#include "craft/editor/CraftTemplateStructures.h"

// The reference stays valid until the program's static objects are destroyed, so a caller may keep
// it instead of copying the strings.
const std::vector<std::string>& craftTemplateStructures()
{
    // Built on the first call, which C++ guarantees happens once even with several threads. Raw
    // literals keep the JSON quotes unescaped, but a closing parenthesis followed by a double
    // quote inside a layout would end its string early. Appending an entry can add a page: a
    // thirteenth gives three pages of 6, or two of 12.
    static const std::vector<std::string> structures {
        R"([{"type":12,"position":[318,420]},{"type":13,"position":[818,420]},{"type":14,"typeValue":0}])",
        R"([{"type":0,"position":[1019,122],"size":[574,51],"rotation":360},{"type":0,"position":[1023,82],"size":[588,50],"rotation":0},{"type":3,"position":[571,-65],"size":[820,534],"rotation":37},{"type":12,"position":[191,82]},{"type":13,"position":[945,169]},{"type":14,"typeValue":0}])",
        R"([{"type":3,"position":[573,218],"size":[472,361],"rotation":0},{"type":12,"position":[252,416]},{"type":13,"position":[866,418]},{"type":14,"typeValue":0}])",
        R"([{"type":0,"position":[117,36],"size":[531,219],"rotation":0},{"type":0,"position":[1002,36],"size":[531,219],"rotation":0},{"type":12,"position":[403,82]},{"type":13,"position":[715,82]},{"type":14,"typeValue":0}])",
        R"([{"type":8,"position":[369,202],"size":[18,284],"rotation":0},{"type":8,"position":[556,353],"size":[18,392],"rotation":630},{"type":8,"position":[741,202],"size":[18,284],"rotation":0},{"type":12,"position":[555,431]},{"type":13,"position":[556,80]},{"type":14,"typeValue":0},{"type":14,"typeValue":1},{"type":14,"typeValue":2}])",
        R"([{"type":0,"position":[571,273],"size":[174,168],"rotation":-315},{"type":12,"position":[398,400]},{"type":13,"position":[736,398]}])",
        R"([{"type":0,"position":[278,375],"size":[278,49],"rotation":0},{"type":0,"position":[587,269],"size":[275,49],"rotation":0},{"type":0,"position":[726,155],"size":[126,48],"rotation":0},{"type":4,"position":[880,316],"size":[622,647],"rotation":0},{"type":12,"position":[277,424]},{"type":13,"position":[724,202]}])",
        R"([{"type":0,"position":[758,26],"size":[827,74],"rotation":0},{"type":5,"position":[241,348],"size":[481,70],"rotation":0,"direction":0,"velocity":1000},{"type":12,"position":[112,397]},{"type":13,"position":[439,87]}])",
        R"([{"type":0,"position":[122,128],"size":[251,161],"rotation":0},{"type":0,"position":[1021,123],"size":[316,172],"rotation":0},{"type":6,"position":[548,196],"size":[680,24],"rotation":0},{"type":12,"position":[115,229]},{"type":13,"position":[1003,230]},{"type":14,"typeValue":0}])",
        R"([{"type":0,"position":[258,142],"size":[532,225],"rotation":0},{"type":0,"position":[506,105],"size":[200,200],"rotation":0},{"type":0,"position":[1063,107],"size":[200,200],"rotation":0},{"type":6,"position":[787,192],"size":[408,24],"rotation":0},{"type":11,"position":[559,220],"rotation":0},{"type":12,"position":[284,320]},{"type":13,"position":[782,81]},{"type":14,"typeValue":0}])",
        R"([{"type":3,"position":[566,92],"size":[1191,195],"rotation":0},{"type":7,"position":[569,378],"size":[394,39],"rotation":0},{"type":12,"position":[439,420]},{"type":13,"position":[1050,80]},{"type":14,"typeValue":0}])",
        R"([{"type":3,"position":[-93,63],"size":[2972,462],"rotation":-725},{"type":12,"position":[173,248]},{"type":13,"position":[397,466]},{"type":15,"position":[785,422],"size":[943,43],"rotation":0,"fadeouttime":3}])",
    };
    return structures;
}
