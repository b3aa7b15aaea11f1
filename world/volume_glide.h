#pragma once
// One routine that glides a source's volume by 0.01 a step towards a target (0..1), a step every
// `stepSeconds` (shorter than a frame: once a frame). The fades of the manager and the water loop of
// the ambience both run on it.
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"

enum class GlideEnd { KeepPlaying, StopAfterFall };

pl::Routine GlideVolume(pl::Ref<pl::AudioSource> source, float target, float stepSeconds, GlideEnd end);
