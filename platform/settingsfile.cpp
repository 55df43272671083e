#include "settingsfile.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>

#include "boundedread.h"
#include "filelimits.h"

namespace settingsfile {

namespace {

// No control characters other than tab, line feed and carriage return:
// what a settings file written by a program or an editor holds.
bool isText(const std::string& bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7f)
            return false;
    }
    return true;
}

bool isUtf8(const std::string& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !utf8.hasError();
}

}  // namespace

std::variant<IniText, Refusal> read(const QString& path)
{
    const FileRead file = readBoundedFile(QFile::encodeName(path).toStdString(), filelimits::settings);
    if (file.refusal == FileRead::Refusal::cannotOpen && (file.code == ENOENT || file.code == ENOTDIR))
        return IniText();
    if (!file.ok())
        return Refusal{QString::fromStdString(file.reason())};
    if (!isText(file.bytes))
        return Refusal{QStringLiteral("not text")};
    return IniText(QByteArray::fromStdString(file.bytes),
                   isUtf8(file.bytes) ? iniescape::Encoding::utf8 : iniescape::Encoding::latin1);
}

}  // namespace settingsfile
