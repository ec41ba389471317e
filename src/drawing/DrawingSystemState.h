#pragma once
// The acts of drawing one line, and the three bookkeeping steps that follow the drag. The last
// two values are never entered.
#include <string_view>

enum class DrawingSystemState {
    FirstPointDetect = 0,
    SecondPointDetect = 1,
    CickDetectBeforeLineDetecting = 2,
    DrawingLineDetect = 3,
    LineDetected = 4,
    SetNextLine = 5,
    SetNextFigure = 6,
    CongratuationShow = 7,
    Reset = 8,
};

constexpr std::string_view DrawingSystemStateName(DrawingSystemState s) {
    switch (s) {
        case DrawingSystemState::FirstPointDetect: return "FirstPointDetect";
        case DrawingSystemState::SecondPointDetect: return "SecondPointDetect";
        case DrawingSystemState::CickDetectBeforeLineDetecting: return "CickDetectBeforeLineDetecting";
        case DrawingSystemState::DrawingLineDetect: return "DrawingLineDetect";
        case DrawingSystemState::LineDetected: return "LineDetected";
        case DrawingSystemState::SetNextLine: return "SetNextLine";
        case DrawingSystemState::SetNextFigure: return "SetNextFigure";
        case DrawingSystemState::CongratuationShow: return "CongratuationShow";
        case DrawingSystemState::Reset: return "Reset";
    }
    return "?";
}
