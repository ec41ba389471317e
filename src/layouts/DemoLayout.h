#pragma once
// Stand-in screens until the real scenes exist: scene 0 shows what the engine draws (Latin and
// Cyrillic text, an SVG sprite, a solid and a dotted world-space line, a button that answers a
// tap); the other scenes show their name and a way back. Registered by SceneTable only.
#include <string>

class World;
class Node;

class DemoLayout {
public:
    static void Build(World& world, Node* root);
    static void BuildPlaceholder(World& world, Node* root, const std::string& title);
    static constexpr const char* kTitle = "Gridpaper — Сетка и точки";
};
