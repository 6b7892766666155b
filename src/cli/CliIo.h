#pragma once
#include "storage/CipherKeys.h"

#include <QByteArray>
#include <QString>

// What the commands read and write besides their options: standard input
// and output, and the cipher keys of the deployment.

// Whether a byte order mark at the start of standard input counts as text.
enum class TByteOrderMark { Keep, Drop };

// The whole of standard input as raw bytes.
QByteArray ReadStdin();
// The whole of standard input as UTF-8 text; throws CliError when it is not.
QString ReadStdinText(TByteOrderMark bom);

void WriteStdout(const QByteArray& bytes);
// `text` and a newline, as UTF-8.
void WriteLine(const QString& text);

// A design document from standard input: plain XML as build-window prints
// it (GBK as it declares, or UTF-8), or the cipher text stored in the database.
QString ReadDesignDocument();
// "U+1F600 \"😀\"": a character named in a message.
QString CharName(char32_t c);

// Documents travel in the encoding their XML declaration names: GBK when it
// names "gb2312", "gbk" or "gb18030" (as every stored document does),
// UTF-8 otherwise.
// Standard input as such a document; throws CliError when the bytes are not
// text in that encoding.
QString ReadStdinDocument(TByteOrderMark bom);
// `document` in its encoding; throws CliError, naming the
// character, when the encoding cannot represent it.
void WriteDocument(const QString& document);

// The keys of nuvek.ini beside the program, as the application reads them.
CipherKeys DeployedCipherKeys();
