// Handlers never let an exception into Qt's event loop: a failure ends in the error box and
// the program goes on with its state unchanged.
#pragma once

#include "base/prompter.h"

#include <QObject>

#include <exception>
#include <utility>

namespace brelmont {

// Shows the error box for the exception being handled.
void ReportCurrentException(QWidget* parent) noexcept;

template <class F>
void Guarded(QWidget* parent, F&& f) noexcept
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        ReportCurrentException(parent);
    }
}

// connect() whose slot runs guarded; the slot takes the signal's arguments or none.
template <class Sender, class Signal, class F>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, QWidget* context, F f)
{
    return QObject::connect(sender, signal, context, [context, f](auto&&... args) {
        Guarded(context, [&] {
            if constexpr (std::is_invocable_v<F, decltype(args)...>)
                f(std::forward<decltype(args)>(args)...);
            else
                f();
        });
    });
}

} // namespace brelmont
