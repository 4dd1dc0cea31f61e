/*
 * Builds a large tree of plain nodes for benchmarks that visit a scene directly, entering it by
 * hand instead of running it through the director. Construction and destruction both reset the
 * shared Director, so two trees must not be alive at once. The node list keeps creation order,
 * each parent ahead of its children, as plain pointers that are good only while the tree lives.
 */
#pragma once

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <vector>

namespace platform::bench {

// 10000 / 100 gives 100 parents with 99 children each, so the parents count towards the total and
// the scene does not.
constexpr int NODE_COUNT = 10000;
constexpr int GROUP_SIZE = 100;

// A running scene holding NODE_COUNT nodes: groups of GROUP_SIZE, each a node with
// GROUP_SIZE - 1 children, positioned, scaled and rotated.
struct NodeTree {
    NodeTree()
    {
        Director::destroyInstance();
        scene = Scene::create();
        scene->retain();
        for (int group = 0; group < NODE_COUNT / GROUP_SIZE; ++group) {
            Node* parent = Node::create();
            parent->setPosition(static_cast<float>(group * 10), 20.0f);
            parent->setRotation(static_cast<float>(group));
            scene->addChild(parent, group % 3);
            nodes.push_back(parent);
            for (int i = 1; i < GROUP_SIZE; ++i) {
                Node* child = Node::create();
                child->setContentSize(Size(8, 8));
                child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                child->setPosition(static_cast<float>(i), static_cast<float>(i % 7));
                child->setScale(1.5f);
                // The local order runs from -2 to 2; i = 7 gives 0.
                parent->addChild(child, i % 5 - 2);
                nodes.push_back(child);
            }
        }
        scene->onEnter();
        scene->onEnterTransitionDidFinish();
        AutoreleasePool::getInstance().drain();
    }
    ~NodeTree()
    {
        scene->onExit();
        scene->cleanup();
        scene->release();
        Director::destroyInstance();
        AutoreleasePool::getInstance().drain();
    }
    NodeTree(const NodeTree&) = delete;
    NodeTree& operator=(const NodeTree&) = delete;

    Scene* scene = nullptr;
    std::vector<Node*> nodes;
};

} // namespace platform::bench
