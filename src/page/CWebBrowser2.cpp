#include "page/CWebBrowser2.h"

// The seam has no code of its own; this file gives it its meta-object.
