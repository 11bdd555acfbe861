#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace tremio {

/// The application's one T, made on first use and deleted with the application: what holds fonts, pixmaps or other
/// Qt objects must not outlive it. T is a QObject made from its parent.
template <typename T>
T& applicationOwned() {
    static QPointer<T> made;
    if (!made) made = new T(QCoreApplication::instance());
    return *made;
}

}  // namespace tremio
