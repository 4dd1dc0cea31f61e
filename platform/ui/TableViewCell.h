#pragma once

#include "platform/scene/Node.h"

#include <cstddef>

namespace platform {

// A cell of a TableView; the table places it at the position of its index.
class TableViewCell : public Node {
public:
    static constexpr std::ptrdiff_t INVALID_INDEX = -1;

    static TableViewCell* create();

    std::ptrdiff_t getIdx() const { return _idx; }
    void setIdx(std::ptrdiff_t idx) { _idx = idx; }
    // Called when the table recycles the cell: it no longer stands for an index.
    virtual void reset() { _idx = INVALID_INDEX; }

protected:
    TableViewCell() = default;

private:
    std::ptrdiff_t _idx = INVALID_INDEX;
};

} // namespace platform
