#include "keywords/anlgout_keywords.h"

const AnlgoutKeywords anlgoutKeywords;
