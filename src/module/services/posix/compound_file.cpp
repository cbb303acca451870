// Compound files read by libgsf.

#include "module/services/compound_file.h"

#include "platform/unicode.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <dlfcn.h>

namespace zkx {
namespace {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T> using GsfPtr = std::unique_ptr<T, Unref>;

/// libgsf registers types that GLib can never forget, so once it is started it must stay when this module is unloaded.
void startGsf()
{
    [[maybe_unused]] static const bool started = [] {
        Dl_info library{};
        if (dladdr(reinterpret_cast<void*>(&gsf_init), &library) != 0)
            dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        gsf_init();
        return true;
    }();
}

/// Keeps libgsf's remarks on damaged data off the host's standard error.
class GsfSilence {
public:
    GsfSilence() = default;
    GsfSilence(const GsfSilence&) = delete;
    GsfSilence& operator=(const GsfSilence&) = delete;
    ~GsfSilence() { g_log_remove_handler(kDomain, handler_); }

private:
    static constexpr const char* kDomain = "libgsf:msole";
    static void ignore(const char*, GLogLevelFlags, const char*, void*) {}

    guint handler_ = g_log_set_handler(kDomain, G_LOG_LEVEL_MASK, ignore, nullptr);
};

std::string latin1ToUtf8(std::string_view text)
{
    std::string result;
    for (const char c : text)
        appendUtf8(result, static_cast<unsigned char>(c));
    return result;
}

} // namespace

struct CompoundFile::Reader {
    OdBinaryData bytes;
    GsfPtr<GsfInfile> root;
};

CompoundFile::CompoundFile(OdBinaryData bytes) : reader_(std::make_unique<Reader>())
{
    reader_->bytes = std::move(bytes);
    startGsf();
    const GsfSilence silence;
    const GsfPtr<GsfInput> input(
        gsf_input_memory_new(reader_->bytes.data(), std::ssize(reader_->bytes), /*needs_free*/ FALSE));
    reader_->root.reset(gsf_infile_msole_new(input.get(), nullptr));
}

CompoundFile::CompoundFile(CompoundFile&&) noexcept = default;
CompoundFile::~CompoundFile() = default;

OdBinaryData CompoundFile::streamContents(std::string_view name) const
{
    if (!reader_->root)
        return {};
    const GsfSilence silence;
    const GsfPtr<GsfInput> child(gsf_infile_child_by_name(reader_->root.get(), latin1ToUtf8(name).c_str()));
    const gsf_off_t size = child ? gsf_input_size(child.get()) : 0;
    if (size <= 0 || size > std::ssize(reader_->bytes))
        return {};
    OdBinaryData contents(static_cast<std::size_t>(size));
    if (!gsf_input_read(child.get(), contents.size(), contents.data()))
        return {};
    return contents;
}

} // namespace zkx
