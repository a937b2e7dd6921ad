// Built by a test that expects the build to succeed with the core's settings.
#include "platform/Numbers.h"

int ProbePlainCore() {
    return static_cast<int>(FloatToText(1.5).size());
}
