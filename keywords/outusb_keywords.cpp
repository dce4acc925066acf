/*
 * Defines the one table instance that users of the header share.
 */
#include "keywords/outusb_keywords.h"

const OutusbKeywords outusbKeywords;
