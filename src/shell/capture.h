#pragma once
// Window image capture lives with the reporting windows.
#include "report/window_capture.h"
