#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>

namespace orvanto::test {

// A table row's test name made from its label ("nominal: 0x1F reads as 31" becomes
// "nominal_0x1F_reads_as_31_3"), so that a failing row says what it was for. The row number
// keeps apart two labels that differ only in punctuation.
inline std::string caseName(const char *label, std::size_t index)
{
    std::string name;
    bool gap = false;
    for (const char *c = label; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            if (gap && !name.empty())
                name += '_';
            name += *c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::to_string(index) : name + '_' + std::to_string(index);
}

// The same, as the name generator of a parameterised table whose rows have a `const char *`
// field `intent`.
struct IntentName
{
    template<typename Row>
    std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return caseName(info.param.intent, info.index);
    }
};

// The same for rows whose field is named `label`.
struct LabelledCaseName
{
    template<typename Row>
    std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        return caseName(info.param.label, info.index);
    }
};

} // namespace orvanto::test
