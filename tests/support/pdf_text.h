#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext lays it out, one entry per page; none when it cannot be read.
QStringList PdfPages(const QString& path);
