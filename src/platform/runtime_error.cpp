/*
 * Builds an error's texts from its number, its description and, when known, a path. The
 * constructor settles the description and stores the bytes for what(). The path stays empty until
 * a caller sets it or takes a copy from about(), and located() reads it afresh at each call.
 */
#include "platform/runtime_error.h"

RuntimeError::RuntimeError(int number_, QString description_)
    : number(number_), description(description_.isEmpty() ? standardDescription(number_) : description_) {
    // Encoded here because what() hands out a pointer into these bytes, which must outlive the
    // call. A path added later shows in located() but not in what().
    whatText_ = braced().toUtf8();
}

QString RuntimeError::braced() const {
    // The number is put in first, so a "%1" inside the description is left as text.
    return QStringLiteral("{%1} %2").arg(number).arg(description);
}

QString RuntimeError::located() const {
    return path.isEmpty() ? braced() : braced() + QStringLiteral(" (") + path + QLatin1Char(')');
}

RuntimeError RuntimeError::about(const QString& filePath) const {
    RuntimeError named = *this;
    // The first path wins: a caller further out, knowing just a folder, does not replace the file
    // named closer to the failure.
    if (named.path.isEmpty())
        named.path = filePath;
    return named;
}

const char* RuntimeError::what() const noexcept { return whatText_.constData(); }

QString RuntimeError::standardDescription(int number) {
    switch (number) {
    case InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case BadFileName: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case DeviceIoError: return QStringLiteral("Device I/O error");
    case FileAlreadyExists: return QStringLiteral("File already exists");
    case DiskFull: return QStringLiteral("Disk full");
    case InputPastEnd: return QStringLiteral("Input past end of file");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccessError: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case ResourceNotFound: return QStringLiteral("Resource with identifier not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}
