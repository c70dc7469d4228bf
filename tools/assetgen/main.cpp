// tb_assetgen [OUTPUT_DIR]: writes the game's sprites and sounds (default: the repository's data/).
#include "assetgen/generator.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::filesystem::path out =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(TB_ASSETGEN_DEFAULT_OUT);
    const assetgen::GenerateResult r = assetgen::generate(out);
    if (!r.ok()) {
        std::fprintf(stderr, "tb_assetgen: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("tb_assetgen: wrote %zu files under %s\n", r.files.size(), out.string().c_str());
    return 0;
}
