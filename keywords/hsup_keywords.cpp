#include "keywords/hsup_keywords.h"

const HsupKeywords hsupKeywords;
