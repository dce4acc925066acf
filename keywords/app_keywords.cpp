#include "keywords/app_keywords.h"

const AppKeywords appKeywords;
