/*
 * Keeps nodes in push order and lays them out as a chain. Setters, pushes and removals change
 * stored state alone, so nodes move when recalculateNodesPosition is called.
 */
#include "game/scene/LinedNodeTable.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <new>

LinedNodeTable* LinedNodeTable::create()
{
    auto* table = new (std::nothrow) LinedNodeTable();
    return platform::autoreleaseIfInitialized(table, table != nullptr);
}

void LinedNodeTable::pushManagedNode(platform::Node* node)
{
    if (node != nullptr) {
        _nodes.push_back(node);
    }
}

void LinedNodeTable::removeManagedNode(platform::Node* node)
{
    _nodes.erase(std::remove(_nodes.begin(), _nodes.end(), node), _nodes.end());
}

void LinedNodeTable::recalculateNodesPosition()
{
    platform::Node* previous = nullptr;
    for (platform::Node* node : _nodes) {
        if (previous == nullptr) {
            node->setPosition(_center);
        } else {
            node->setPosition(zf::core::PointUtils::pointToSibling(node, previous, _hpos, _vpos, _margin));
        }
        // The next node is placed against the position just set, so the walk must run front to
        // back.
        previous = node;
    }
}
