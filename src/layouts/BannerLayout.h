#pragma once
// Builders for the two promotion elements that scene layouts put on their screens.
//
// BuildBannerCard: the full-screen card of the congratulation panel, hidden until the panel
// shows it (BannerField). Its picture opens the store page; its close button, named
// BannerCloseButton, hides it. A screen that also wants to hear the close (the congratulation
// panel does) wraps the button's onClick and calls the previous one first.
//
// BuildBannerStrip: the bottom strip (BannerDown), anchored to the bottom of `parent`.
#include "platform/Button.h"
#include "platform/Node.h"
#include "services/BannerDown.h"
#include "services/BannerField.h"

struct BannerCard {
    Node* root = nullptr;
    BannerField* field = nullptr;
    Button* closeButton = nullptr;
};

// `parent` should fill the screen (a canvas or a full-screen panel); `collectionCard` is the
// element the card hides while it is up (may be null).
BannerCard BuildBannerCard(Node* parent, Node* collectionCard);

BannerDown* BuildBannerStrip(Node* parent);

// Height of the strip in canvas units (the strip pictures are 1200 x 260).
inline constexpr float kBannerStripHeight = 768.0f * 260.0f / 1200.0f;
