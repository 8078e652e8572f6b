#pragma once

/// Declares the constructors and assignments of an interface. In a protected section it lets an implementation be
/// copied and moved as a whole, and keeps it from being sliced through a reference to the interface.
///
/// Every interface also defines one virtual function in a source file of the framework, so that its type information
/// has a single home and `dynamic_cast` works across shared libraries.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a class name.
#define CORVANE_COPYABLE_INTERFACE(Name)    \
    Name() = default;                       \
    Name(const Name&) = default;            \
    Name(Name&&) noexcept = default;        \
    Name& operator=(const Name&) = default; \
    Name& operator=(Name&&) noexcept = default
// NOLINTEND(bugprone-macro-parentheses)
