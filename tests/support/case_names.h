#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace orvanto::test {

// Names the rows of a parameterised table after their intent ("nominal: dot name" gives
// "nominal_dot_name"), so that a failing row says what it was for. The row type needs a
// field `intent` of type const char *.
struct IntentName
{
    template<typename Row>
    std::string operator()(const testing::TestParamInfo<Row> &info) const
    {
        std::string name;
        for (const char *c = info.param.intent; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name.empty() ? std::to_string(info.index) : name;
    }
};

} // namespace orvanto::test
