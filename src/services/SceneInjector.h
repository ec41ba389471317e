#pragma once
// Hands services to the components of a freshly built scene: every IInjectable component in
// the tree, inactive ones included, gets InjectFrom(container) before the scene wakes up.
class Container;
class Node;

void InjectScene(Container& container, Node* root);
