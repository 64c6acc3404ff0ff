#pragma once

#include <QString>

namespace orvanto {

// A typed answer made into a universal key, in six steps and in this order: ASCII letters
// upper-cased (accented letters keep their case), characters of code 32 or lower trimmed from
// both ends, each inner space turned into "_", every "<" then every ">" removed, and the result
// wrapped in "<" and ">". Spaces become "_" before the brackets go, so ' < nom > ' gives
// '<_NOM_>'; an empty or blank answer gives '<>'.
QString normaliseUniversalKey(const QString &answer);

} // namespace orvanto
