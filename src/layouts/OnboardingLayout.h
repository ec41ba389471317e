#pragma once
// The onboarding overlay of the main menu: four pages on a strip turned by swiping, each with a
// picture of how to play, a caption and a description; page dots, a swipe hint, the start
// button and the black cover the start-up loader lifts.
class Node;
class World;
class ScreenRewind;

struct OnboardingOverlay {
    Node* canvas = nullptr;          // the overlay itself (canvasOnboarding)
    Node* cover = nullptr;           // blackScreenOnboarding
    ScreenRewind* rewind = nullptr;
};

OnboardingOverlay BuildOnboarding(World& world, Node* root);
