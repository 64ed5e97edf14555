#pragma once
// Window image capture lives with the reporting windows.
#include "gui/report/window_capture.h"
