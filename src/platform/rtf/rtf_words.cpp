/*
 * Builds, once and on first use, two tables from the control-word list: a map from each word's
 * letters to its Word value, and a vector of kinds indexed by that value. lookupWord reads the
 * map, and the is…Word predicates read the vector. Both tables are filled in list order, which is
 * also the enum's order.
 */
#include "platform/rtf/rtf_words.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvanto::rtf {

namespace {

enum class Kind : unsigned char { None, Dest, Other, Char, Para, Table, Doc };

struct Tables
{
    std::unordered_map<std::string_view, Word> byName;
    std::vector<Kind> kinds;

    Tables()
    {
        // Kind::None goes first for Word::Unknown, value 0. Each later push then lands at the
        // index equal to its word's enum value.
        kinds.push_back(Kind::None);
#define ORVANTO_RTF_ADD(name, kind) \
        byName.emplace(std::string_view(#name), Word::name); \
        kinds.push_back(Kind::kind);
        ORVANTO_RTF_WORDS(ORVANTO_RTF_ADD)
#undef ORVANTO_RTF_ADD
    }
};

const Tables &tables()
{
    static const Tables instance;
    return instance;
}

Kind kindOf(Word word) { return tables().kinds[size_t(word)]; }

} // namespace

Word lookupWord(QByteArrayView letters)
{
    const auto &map = tables().byName;
    // The keys are the list's spellings, so the match is exact and case-sensitive. Any other
    // letters give Unknown.
    const auto it = map.find(std::string_view(letters.data(), size_t(letters.size())));
    return it == map.end() ? Word::Unknown : it->second;
}

bool isDestinationWord(Word word) { return kindOf(word) == Kind::Dest; }
bool isCharacterWord(Word word) { return kindOf(word) == Kind::Char; }
bool isParagraphWord(Word word) { return kindOf(word) == Kind::Para; }
bool isTableWord(Word word) { return kindOf(word) == Kind::Table; }
bool isDocumentWord(Word word) { return kindOf(word) == Kind::Doc; }

} // namespace orvanto::rtf
