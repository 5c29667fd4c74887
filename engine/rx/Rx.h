// Everything of the reactive-streams layer in one include.
#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/ObjectPool.h"
#include "engine/rx/Observable.h"
#include "engine/rx/OwnerStreams.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
