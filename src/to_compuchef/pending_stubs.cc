// Converter not written yet: converts nothing.
#include "to_compuchef/to_compuchef.h"

int LarderlyToCompuChef() { return 0; }
