/*
 * Decides whether an overlay counts as open, asking its callback first and its node otherwise.
 */
#include "platform/BackTarget.h"

#include "platform/Node.h"

bool BackTarget::BackIsOpen() const { return isOpen ? isOpen() : GetNode()->ActiveInHierarchy(); }
