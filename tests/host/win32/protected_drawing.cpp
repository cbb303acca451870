// protected_drawing OUT PASSWORD   Writes a drawing of three lines as a DWG 2004 file whose data the module's own
// encryption service has protected with PASSWORD, for a host to open.

#include "module/module_app.h"
#include "tests/kit/dwg/drawings.h"
#include "tests/kit/dwg/protected_file.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    using namespace zkx;
    if (argc != 3) {
        std::fprintf(stderr, "usage: protected_drawing OUT PASSWORD\n");
        return 2;
    }
    theApp(); // which registers the encryption service
    const std::string password = argv[2];
    const dwg::Bytes plain = dwg::test::saved(*dwg::test::drawingOfLines(3), OdDwgVersion::R2004);
    const dwg::Bytes locked = dwg::test::protectedCopy(plain, std::u16string(password.begin(), password.end()));
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(locked.data()), static_cast<std::streamsize>(locked.size()));
    return file.good() ? 0 : 1;
}
