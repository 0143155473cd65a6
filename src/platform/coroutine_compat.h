// SPDX-FileCopyrightText: 2026 The Pipoca developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// g++ 12 has <coroutine>; emscripten's libc++ 13 only has the experimental header.

#if __has_include(<coroutine>)
#include <coroutine>
namespace pipoca::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace pipoca::coro
#else
#include <experimental/coroutine>
namespace pipoca::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace pipoca::coro
#endif
