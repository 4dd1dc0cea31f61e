#include "core/scene/PopupAction.h"

namespace zf {
namespace core {

PopupAction::~PopupAction() = default;

} // namespace core
} // namespace zf
