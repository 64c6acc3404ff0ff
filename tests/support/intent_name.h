#pragma once

#include <cctype>
#include <string>

namespace orvanto::test {

// A table row's test name made from its intent label ("nominal: 0x1F reads as 31" ->
// "nominal_0x1F_reads_as_31"), so ctest lists what each row checks. The row number keeps two
// labels that differ only in punctuation apart.
inline std::string intentName(const char *intent, std::size_t index)
{
    std::string name;
    bool gap = false;
    for (const char *c = intent; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            if (gap && !name.empty())
                name += '_';
            name += *c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name + '_' + std::to_string(index);
}

} // namespace orvanto::test
