#pragma once
// An arrow marker by the colour picker, hidden until Show(). Nothing in the code calls Show();
// it is there for a control or an animation of the scene to use.
#include "platform/Component.h"
#include "platform/LifeToken.h"

class Node;

class ColorsArrow : public ComponentT<ColorsArrow> {
public:
    Handle<Node> arrow;  // set in the scene

    void Show();
    void Awake() override;
};
