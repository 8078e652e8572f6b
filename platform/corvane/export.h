#pragma once

// The framework is a shared library, so that a host and its plug-ins see the same settings and events.
#if !defined(_WIN32)
#define CORVANE_API __attribute__((visibility("default")))
#elif defined(CORVANE_API_BUILD)
#define CORVANE_API __declspec(dllexport)
#else
#define CORVANE_API __declspec(dllimport)
#endif
