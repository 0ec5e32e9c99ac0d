#pragma once
// Boolean parameters driving a pose. A door swings to its open pose while "open" is set and "close"
// is not, and back to its rest pose when "close" is set.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>

#include "engine/Component.hpp"

namespace nw {

class Animator final : public Component {
public:
    // The open pose, as a turn relative to the rest pose the object has when the animator wakes.
    glm::vec3 swingEuler{0.0f, 90.0f, 0.0f};
    float swingSeconds = 1.0f;

    void setBool(const std::string& name, bool value) { params_[name] = value; }
    bool getBool(const std::string& name) const;
    float openness() const { return phase_; }  // 0 rest .. 1 open

    void awake() override;
    void update() override;

private:
    void applyPose();
    std::map<std::string, bool> params_;
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float phase_ = 0.0f;
};

}  // namespace nw
