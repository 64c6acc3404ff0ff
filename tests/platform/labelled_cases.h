#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace orvanto::test {

// Names a parameterised case after its label ("robustness: a negative index" becomes
// robustness_a_negative_index), so a failure says which intent broke. Any case type with a
// `label` member will do.
struct LabelledCaseName
{
    template<typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param> &info) const
    {
        std::string name;
        bool gap = false;
        for (const char *c = info.param.label; *c; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                if (gap && !name.empty())
                    name += '_';
                name += *c;
                gap = false;
            } else {
                gap = true;
            }
        }
        return name + '_' + std::to_string(info.index);
    }
};

} // namespace orvanto::test
