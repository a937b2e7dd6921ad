// Built by a test that expects the build to fail: the core has no Qt include path.
#include <QString>

int ProbeQtInCore() {
    return QString().size();
}
