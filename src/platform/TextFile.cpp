#include "platform/TextFile.h"

#include "platform/Exception.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F in Windows-1252; the
// undefined bytes keep their own number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at text[i] and moves i past it; a malformed
// byte reads as itself (Latin-1), so that no input is ever refused.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > text.size() - 1) {
        ++i;
        return lead;
    }
    char32_t cp = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHighControls[k] == cp)
            return static_cast<char>(0x80 + k);
    return '?';
}

std::string TemporaryNameNextTo(const std::string& path) {
    std::random_device device;
    return path + ".tmp" + std::to_string(device() % 1000000);
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kHighControls[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of every file, go over as they stand.
        size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
            ++end;
        out.append(text, i, end - i);
        i = end;
        if (i < text.size())
            out += ToCp1252(DecodeUtf8(text, i));
    }
    return out;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EFileError("Cannot open file \"" + path + "\".");
    std::string bytes;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), size);
    }
    if (in.bad())
        throw EFileError("Cannot read file \"" + path + "\".");
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    return Cp1252ToUtf8(ReadFileBytes(path));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string_view DropLastCharacters(std::string_view text, int count) {
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

TTextFileWriter::TTextFileWriter(std::string path, TMode mode)
    : fPath(std::move(path)), fMode(mode) {}

void TTextFileWriter::WriteLine(std::string_view line) {
    Write(line);
    fBytes += "\r\n";
}

void TTextFileWriter::Write(std::string_view text) {
    fBytes += Utf8ToCp1252(text);
}

void TTextFileWriter::Commit() {
    if (fMode == TMode::Append && std::filesystem::exists(fPath)) {
        WriteFileBytesAtomically(fPath, ReadFileBytes(fPath) + fBytes);
        return;
    }
    WriteFileBytesAtomically(fPath, fBytes);
}

void WriteFileBytesAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = TemporaryNameNextTo(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw EFileError("Cannot create file \"" + path + "\".");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw EFileError("Cannot write file \"" + path + "\".");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw EFileError("Cannot write file \"" + path + "\".");
    }
}
