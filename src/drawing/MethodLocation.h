#pragma once
// Which pointer event reached the drawing state machine (Up and Any are never dispatched).
enum class MethodLocation { Down = 0, Drag = 1, Up = 2, Any = 3 };
