/*
 * Reads back the default framebuffer, or draws one node into a render texture sized to its world
 * box, and returns or saves the image. Node capture visits the subtree twice: once shifted into
 * the texture, once without a renderer to restore the world transforms.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/FramebufferReader.h"
#include "platform/render/GLSurface.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

bool Screenshot::saveFrame(GLSurface* surface, const std::string& path)
{
    if (surface == nullptr) {
        return false;
    }
    surface->bindDefaultFramebuffer();
    Image* frame = FramebufferReader::readPixels(0, 0, surface->getFramebufferWidth(), surface->getFramebufferHeight());
    return frame != nullptr && frame->saveToFile(path);
}

Image* Screenshot::captureNode(Node* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    AffineTransform parentToWorld =
        node->getParent() != nullptr ? node->getParent()->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    // concat() applies its argument first: node to parent, then parent to world.
    AffineTransform nodeToWorld = parentToWorld.concat(node->getNodeToParentTransform());
    const Size& size = node->getContentSize();
    Rect box = nodeToWorld.applyToRect(Rect(0, 0, size.width, size.height));
    // Rounded up so that a fractional edge keeps its pixels: 10.2 becomes 11.
    int width = static_cast<int>(std::ceil(box.size.width));
    int height = static_cast<int>(std::ceil(box.size.height));
    RenderTexture* target = RenderTexture::create(width, height);
    if (target == nullptr) {
        return nullptr;
    }
    // Moves the box's corner to the texture's origin: with a box at (100, 50), world point (130,
    // 60) lands at (30, 10).
    AffineTransform shift {1, 0, 0, 1, -box.origin.x, -box.origin.y};
    Renderer* renderer = Renderer::getInstance();
    target->beginWithClear(0, 0, 0, 0);
    // visit() is given the parent's transform, as the node adds its own.
    node->visit(renderer, shift.concat(parentToWorld), Node::FLAGS_TRANSFORM_DIRTY);
    target->end();
    // Put the world transforms of the subtree back for the next on-screen frame.
    node->visit(nullptr, parentToWorld, Node::FLAGS_TRANSFORM_DIRTY);
    return target->captureImage();
}

bool Screenshot::saveNode(Node* node, const std::string& path)
{
    Image* image = captureNode(node);
    return image != nullptr && image->saveToFile(path);
}

} // namespace platform
