#pragma once

#include "platform/runtime_error.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

// Small file and error helpers shared by the tests.

// The number of the RuntimeError the action raises, 0 when it raises none.
inline int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes the bytes to the path, making its folder when needed.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// `count` records of `length` bytes, record i filled with the letter 'A' + i - 1.
inline QByteArray records(int count, int length) {
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray(length, char('A' + (i - 1) % 26));
    return bytes;
}
