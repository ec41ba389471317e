/*
 * Forwards the component's frame update to the queue's drain, nothing more.
 */
#include "platform/MainThreadPump.h"

#include "platform/MainThread.h"

void MainThreadPump::Update() { MainThread::Drain(); }
