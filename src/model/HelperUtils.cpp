/*
 * Empties a node by handing its children to Node::Destroy in turn.
 */
#include "model/HelperUtils.h"

#include "platform/Node.h"

void HelperUtils::ClearChildren(Node* parent) {
    if (!parent) return;
    for (Node* child : parent->Children()) Node::Destroy(child);
}
