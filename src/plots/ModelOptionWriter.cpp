/*
 * Passes the collected difference on to the model's changed mark, never clearing it.
 */
#include "plots/ModelOptionWriter.h"

#include "model/MainServices.h"

bool TModelOptionWriter::Finish() const {
    if (fChanged)
        MainServices().SetDataChanged(true);
    return fChanged;
}
