#pragma once

#include "acis/model/sat/spl_sur.h"

/// The subtypes whose definitions are passed over. They have a surface only when it was saved with them.
namespace zkx::sat {

class exactsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "exactsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override { restore_common_data(in); }
};

class netsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "netsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override;
};

class skinsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "skinsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override;
};

class sweepsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "sweepsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& in) override;
};

/// Is never saved with a surface.
class vertexblendsur final : public acis_spl_sur {
public:
    static constexpr std::string_view kTypeName = "vertexblendsur";
    std::string_view typeName() const override { return kTypeName; }

private:
    void readData(SatReader& /*in*/) override {}
};

} // namespace zkx::sat
