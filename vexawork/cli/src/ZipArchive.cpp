/*
 * Packs named strings into a ZIP archive through libarchive and returns its bytes as a string. The
 * library passes its output to AppendToString, which extends the buffer of BuildZipArchive, while
 * unique_ptr guards free the handles on every exit. A refused step goes to Fail, which throws the
 * library's reason as EZipArchive.
 */
#include "ZipArchive.hpp"

#include "vexa/common/Format.hpp"
#include "vexa/common/TextCatalogue.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace vexa::cli {

namespace {

struct ArchiveDeleter {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// libarchive takes the return value as the number of bytes consumed, so the full length reports
// success.
la_ssize_t AppendToString(archive*, void* target, const void* buffer, size_t length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(buffer), length);
    return static_cast<la_ssize_t>(length);
}

// The reason belongs to the archive and is copied into the exception before unwinding frees it.
[[noreturn]] void Fail(archive* a) {
    const char* reason = archive_error_string(a);
    throw EZipArchive(Format(Tr("Cli", "Das ZIP-Archiv kann nicht erstellt werden: %s"),
                             {std::string(reason != nullptr ? reason : "?")}));
}

} // namespace

std::string BuildZipArchive(const std::vector<ArchiveMember>& members, std::time_t modified) {
    // Declared before zip and so destroyed after it: freeing an unclosed archive can still write
    // into this buffer.
    std::string bytes;
    std::unique_ptr<archive, ArchiveDeleter> zip(archive_write_new());
    if (!zip) throw EZipArchive(Tr("Cli", "Das ZIP-Archiv kann nicht erstellt werden: kein Speicher"));
    archive* a = zip.get();
    // A last block size of 1 turns off the padding of the output to a full block.
    if (archive_write_set_format_zip(a) != ARCHIVE_OK ||
        archive_write_zip_set_compression_deflate(a) != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(a, 1) != ARCHIVE_OK ||
        archive_write_open(a, &bytes, nullptr, AppendToString, nullptr) != ARCHIVE_OK)
        Fail(a);
    for (const ArchiveMember& member : members) {
        std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
        archive_entry_set_pathname(entry.get(), member.Name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0600);
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(member.Content.size()));
        archive_entry_set_mtime(entry.get(), modified, 0);
        if (archive_write_header(a, entry.get()) != ARCHIVE_OK) Fail(a);
        // An empty member consists of its header alone; a short write counts as a failure.
        if (!member.Content.empty() && archive_write_data(a, member.Content.data(), member.Content.size()) !=
                                           static_cast<la_ssize_t>(member.Content.size()))
            Fail(a);
    }
    // Closing writes the central directory, without which the bytes are no complete ZIP.
    if (archive_write_close(a) != ARCHIVE_OK) Fail(a);
    return bytes;
}

} // namespace vexa::cli
