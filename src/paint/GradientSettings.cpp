/*
 * Holds the program's single gradient state, made on first use.
 */
#include "paint/GradientSettings.h"

namespace orv {

GradientSettings &gradientSettings()
{
    static GradientSettings state;
    return state;
}

} // namespace orv
