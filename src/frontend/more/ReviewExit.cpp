#include "frontend/more/ReviewExit.hpp"

#include "engine/GameObject.hpp"
#include "engine/Ui.hpp"

namespace nw {

void ReviewExit::ShowReview() {
    startRoutine(RequestReview());
    transform().setLocalPosition(kOutOfSight);
    // On-screen elements are placed by their rectangle, so that moves too.
    if (auto* rect = gameObject().getComponent<RectTransform>())
        rect->anchoredPosition = glm::vec2(kOutOfSight);
}

}  // namespace nw
