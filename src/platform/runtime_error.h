#pragma once

#include <QString>
#include <exception>

// A run-time error with the number and description the old program's run-time gave it,
// so that messages ending with "{number} description" read as users know them.
struct RuntimeError : std::exception {
    enum Code {
        InvalidCall = 5,
        Overflow = 6,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        BadFileName = 52,
        FileNotFound = 53,
        DeviceIoError = 57,
        FileAlreadyExists = 58,
        DiskFull = 61,
        InputPastEnd = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        ResourceNotFound = 326,
    };

    RuntimeError(int number, QString description = QString());

    int number;
    QString description;
    // The file or folder a failed file operation concerned; empty for an error of no file.
    QString path;

    // "{13} Type mismatch": the argument that error messages append.
    QString braced() const;
    // The braced form followed by the file or folder it concerns, when there is one:
    // "{70} Permission denied (/home/me/Quarvelline/Pool/Club.bpl)".
    QString located() const;
    // The same error about path, unless it names a file or folder already.
    RuntimeError about(const QString& filePath) const;
    const char* what() const noexcept override;

    static QString standardDescription(int number);

private:
    QByteArray whatText_;
};
