#pragma once
#include <QProcess>
#include <QString>

// The text of a PDF file as pdftotext lays it out; empty when it cannot run.
inline QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
