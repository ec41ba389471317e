/*
 * Switches the arrow's node off in Awake and on in Show, ignoring a missing node.
 */
#include "widgets/ColorsArrow.h"

#include "platform/Node.h"

void ColorsArrow::Awake() {
    if (Node* n = arrow.Get()) n->SetActive(false);
}

void ColorsArrow::Show() {
    if (Node* n = arrow.Get()) n->SetActive(true);
}
