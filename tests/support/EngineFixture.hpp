#pragma once
// A small engine with one empty scene, a temporary data folder, and a log captured in memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Engine.hpp"

namespace nw::test {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        static int counter = 0;
        dataDir = std::filesystem::temp_directory_path() /
                  ("nw-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine.paths().persistentData = dataDir.string();
        engine.paths().applicationData = dataDir.string();
        engine.log().setSink({});
    }
    ~EngineFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Builds a scene with `build` and loads it now (awake and onEnable run inside this call).
    Scene& load(const std::function<void(Scene&)>& build, const std::string& name = "Test") {
        engine.registerScene(name, build);
        engine.loadSceneNow(name);
        return *engine.scene();
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    void runFor(float seconds, float dt = 1.0f / 60.0f) {
        const int n = static_cast<int>(seconds / dt + 0.5f);
        frames(n, dt);
    }
    std::string file(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& content) const;

    std::filesystem::path dataDir;
    Engine engine;
};

}  // namespace nw::test
