#include "module/services/ole_storage.h"

#include "platform/unicode.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <memory>

namespace zkx {
namespace {

constexpr std::int64_t kCompoundFileOffset = 128;
constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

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

class ComStreamBuf : public OdStreamBuf {
public:
    ComStreamBuf(OdBinaryData bytes, std::uint64_t position) : bytes_(std::move(bytes))
    {
        position_ = bytes_.empty() ? 0 : position;
    }

    std::uint64_t length() const override { return bytesLeft(); }
    std::uint64_t tell() const override { return position_; }
    std::uint64_t bytesLeft() const override { return bytes_.size() - std::min(position_, bytes_.size()); }

    std::uint64_t seek(std::int64_t offset, SeekOrigin origin) override
    {
        const std::uint64_t base = origin == SeekOrigin::Start     ? 0
                                   : origin == SeekOrigin::Current ? position_
                                                                   : bytes_.size();
        const auto target = static_cast<std::int64_t>(base + static_cast<std::uint64_t>(offset));
        if (target >= 0 && !bytes_.empty())
            position_ = static_cast<std::size_t>(target);
        return position_;
    }

    void getBytes(std::span<std::uint8_t> bytes) override
    {
        const std::size_t left = bytesLeft();
        const std::size_t count = std::min(bytes.size(), left);
        std::fill(std::copy_n(std::span(bytes_).last(left).begin(), count, bytes.begin()), bytes.end(), 0);
        position_ += count;
    }

private:
    OdBinaryData bytes_;
    std::size_t position_ = 0;
};

class OleStorage : public OdOleStorage {
public:
    OleStorage() = default;

    explicit OleStorage(OdBinaryData compoundFile) : bytes_(std::move(compoundFile))
    {
        startGsf();
        const GsfSilence silence;
        const GsfPtr<GsfInput> input(gsf_input_memory_new(bytes_.data(), std::ssize(bytes_), /*needs_free*/ FALSE));
        root_.reset(gsf_infile_msole_new(input.get(), nullptr));
    }

    OdStreamBufPtr openStream(std::string_view name, std::uint32_t startOffset) override
    {
        return OdSmartPtr<ComStreamBuf>::make(contentsOf(name), startOffset);
    }

private:
    OdBinaryData contentsOf(std::string_view name) const
    {
        if (!root_)
            return {};
        const GsfSilence silence;
        const GsfPtr<GsfInput> child(gsf_infile_child_by_name(root_.get(), latin1ToUtf8(name).c_str()));
        const gsf_off_t size = child ? gsf_input_size(child.get()) : 0;
        if (size <= 0 || size > std::ssize(bytes_))
            return {};
        OdBinaryData contents(static_cast<std::size_t>(size));
        if (!gsf_input_read(child.get(), contents.size(), contents.data()))
            return {};
        return contents;
    }

    OdBinaryData bytes_;
    GsfPtr<GsfInfile> root_;
};

} // namespace

bool hasOleSignatureAt128(OdStreamBuf& stream)
{
    std::array<std::uint8_t, kSignature.size()> found{};
    if (stream.length() >= kCompoundFileOffset + found.size()) {
        stream.seek(kCompoundFileOffset, SeekOrigin::Start);
        stream.getBytes(found);
    }
    stream.rewind();
    return found == kSignature;
}

OdSmartPtr<OdOleStorage> createOleStorage(OdStreamBuf& stream)
{
    if (!hasOleSignatureAt128(stream))
        return OdSmartPtr<OleStorage>::make();
    stream.seek(kCompoundFileOffset, SeekOrigin::Start);
    return OdSmartPtr<OleStorage>::make(stream.getRest());
}

} // namespace zkx
