#pragma once
// The side of the spread a page lies on (declared with the book's states).
#include "game/Controller/Book/BookState.h"
