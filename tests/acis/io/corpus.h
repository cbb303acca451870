#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zkx::ACIS {

/// The solids that other programs saved, with what a separate reader found in each: they lie beside the repository,
/// or where the variable ZKX_ACIS_CORPUS of the environment says. Tests over them skip when the folder is missing.
class AcisCorpus {
public:
    struct Facts {
        std::string name, form;
        int version = 0;
        std::size_t records = 0, bodies = 0, faces = 0, edges = 0, vertices = 0;
    };

    static const AcisCorpus& get()
    {
        static const AcisCorpus corpus;
        return corpus;
    }

    bool exists() const { return !files_.empty(); }
    const std::vector<Facts>& files() const { return files_; }

    std::string bytes(const Facts& file) const
    {
        std::ifstream in(folder_ / file.name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// The ACIS data of the solids, regions and bodies of a text DXF of the corpus, in the order of the file: the lines
    /// of groups 1 and 3, their characters turned back as drawings store them. Empty when the file is missing.
    std::vector<std::string> drawingSolids(const std::string& dxfName) const
    {
        std::ifstream in(folder_ / "../dxf" / dxfName);
        std::vector<std::string> solids;
        std::string code, value;
        bool inSolid = false;
        while (std::getline(in, code) && std::getline(in, value)) {
            trimLineEnd(value);
            const int group = std::atoi(code.c_str());
            if (group == 0) {
                inSolid = value == "3DSOLID" || value == "REGION" || value == "BODY";
                if (inSolid)
                    solids.emplace_back();
            } else if (inSolid && (group == 1 || group == 3)) {
                if (group == 1 && !solids.back().empty())
                    solids.back() += '\n';
                solids.back() += decoded(value);
            }
        }
        return solids;
    }

    /// What this reader-writer takes: versions up to 700, and the 20800 of drawings of 2004.
    static bool understood(const Facts& file) { return file.version <= 700 || file.version == 20800; }

private:
    static void trimLineEnd(std::string& line)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }

    /// DXF writes "^" as "^ "; each other character from 33 to 126 stands for 159 less itself.
    static std::string decoded(const std::string& line)
    {
        std::string text;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = line[i];
            text += c >= 33 && c <= 126 ? static_cast<char>(159 - c) : static_cast<char>(c);
            if (c == '^' && i + 1 < line.size() && line[i + 1] == ' ')
                ++i;
        }
        return text;
    }

    AcisCorpus()
    {
        const char* variable = std::getenv("ZKX_ACIS_CORPUS");
        folder_ = variable ? std::filesystem::path(variable) : std::filesystem::path(ZKX_ACIS_CORPUS);
        std::ifstream table(folder_ / "facts.tsv");
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            Facts facts;
            fields >> facts.name >> facts.form >> facts.version >> facts.records >> facts.bodies >> facts.faces >>
                facts.edges >> facts.vertices;
            if (fields)
                files_.push_back(facts);
        }
    }

    std::filesystem::path folder_;
    std::vector<Facts> files_;
};

inline std::ostream& operator<<(std::ostream& out, const AcisCorpus::Facts& facts)
{
    return out << facts.name;
}

} // namespace zkx::ACIS
