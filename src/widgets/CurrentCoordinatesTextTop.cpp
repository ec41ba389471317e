/*
 * Both bodies are empty, so calling them changes none of the labels.
 */
#include "widgets/CurrentCoordinatesTextTop.h"

void СurrentCoordinatesTextTop::Start() {}

void СurrentCoordinatesTextTop::ShowTextCoordinates() {}
