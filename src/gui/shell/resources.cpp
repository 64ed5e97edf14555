/*
 * Registers the embedded resources once per run; later calls do nothing.
 */
#include "gui/shell/resources.h"

#include <QtCore/qglobal.h>

void VarkanInitResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}
