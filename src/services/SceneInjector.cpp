/*
 * Walks the scene tree with an explicit stack and injects each component that implements
 * IInjectable, parents before their children.
 */
#include "services/SceneInjector.h"

#include <vector>

#include "platform/Container.h"
#include "platform/Injectable.h"
#include "platform/Node.h"

void InjectScene(Container& container, Node* root) {
    if (!root) return;
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (const auto& c : n->Components())
            if (auto* injectable = dynamic_cast<IInjectable*>(c.get())) injectable->InjectFrom(container);
        auto kids = n->Children();
        // Pushed in reverse so that siblings pop in order: for children A, B, all of A's subtree
        // precedes B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
}
