// Everything that a scene is written with.
#pragma once

#include "engine/audio/audio.h"
#include "engine/motion/actions.h"
#include "engine/particles/particles.h"
#include "engine/random.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/widgets.h"
#include "engine/skeleton/skeleton.h"
