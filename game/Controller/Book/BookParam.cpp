/*
 * Explicitly instantiates the registration template for BookParam in this source file.
 */
#include "game/Controller/Book/BookParam.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Tarn::Controllers::BookParam>;
