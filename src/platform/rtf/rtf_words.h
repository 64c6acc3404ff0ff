/*
 * Lists the RTF control words the reader knows as one X-macro, each with its kind, and declares
 * the Word enum made from that list along with the lookups over it. The same list is expanded in
 * two places: here into the enum, and in the source into a name map and a kind table. A word's
 * place in the list therefore fixes both its enum value and its entry in the kind table. Adding a
 * word to the list is enough for all three to know it.
 */
#pragma once

#include <QByteArrayView>

namespace orvanto::rtf {

// The control words the reader acts on, each with the kind of thing it changes.
// X(name, kind); kinds: Dest (starts a destination), Char, Para, Table, Doc (page or section
// layout, kept raw), Other (handled where it appears: tables of fonts, colours, lists, \pict).
#define ORVANTO_RTF_WORDS(X) \
    X(fonttbl, Dest) X(colortbl, Dest) X(stylesheet, Dest) X(info, Dest) X(listtable, Dest) \
    X(listoverridetable, Dest) X(list, Dest) X(listlevel, Dest) X(leveltext, Dest) \
    X(listoverride, Dest) X(listname, Dest) X(levelnumbers, Dest) X(pict, Dest) X(shppict, Dest) \
    X(nonshppict, Dest) X(shp, Dest) X(object, Dest) X(field, Dest) X(fldinst, Dest) \
    X(fldrslt, Dest) X(listtext, Dest) X(pntext, Dest) X(pn, Dest) X(pntxta, Dest) X(pntxtb, Dest) \
    X(header, Dest) X(headerl, Dest) X(headerr, Dest) X(headerf, Dest) X(footer, Dest) \
    X(footerl, Dest) X(footerr, Dest) X(footerf, Dest) X(footnote, Dest) X(annotation, Dest) \
    X(xe, Dest) X(tc, Dest) X(tcn, Dest) X(txe, Dest) X(rxe, Dest) X(generator, Dest) \
    X(nesttableprops, Dest) X(nonesttables, Dest) X(listpicture, Dest) \
    X(ansicpg, Other) X(deff, Other) X(uc, Other) X(u, Other) X(fcharset, Other) X(red, Other) \
    X(green, Other) X(blue, Other) X(listid, Other) X(levelnfc, Other) X(levelnfcn, Other) \
    X(pngblip, Other) X(jpegblip, Other) X(emfblip, Other) X(wmetafile, Other) X(macpict, Other) \
    X(dibitmap, Other) X(wbitmap, Other) X(pmmetafile, Other) X(picw, Other) X(pich, Other) \
    X(picwgoal, Other) X(pichgoal, Other) X(picscalex, Other) X(picscaley, Other) \
    X(pnlvlblt, Other) X(pndec, Other) X(pnucrm, Other) X(pnlcrm, Other) X(pnucltr, Other) \
    X(pnlcltr, Other) X(pnlvl, Other) \
    X(plain, Char) X(b, Char) X(i, Char) X(ul, Char) X(uld, Char) X(uldash, Char) \
    X(uldashd, Char) X(uldashdd, Char) X(uldb, Char) X(ulth, Char) X(ulw, Char) X(ulwave, Char) \
    X(ulhwave, Char) X(ulldash, Char) X(ulthd, Char) X(ulthdash, Char) X(ulnone, Char) \
    X(strike, Char) X(striked, Char) X(fs, Char) X(f, Char) X(cf, Char) X(cb, Char) \
    X(chcbpat, Char) X(highlight, Char) X(super, Char) X(sub, Char) X(nosupersub, Char) \
    X(up, Char) X(dn, Char) X(caps, Char) X(scaps, Char) X(v, Char) \
    X(pard, Para) X(par, Para) X(page, Para) X(sect, Para) X(line, Para) X(tab, Para) \
    X(ql, Para) X(qc, Para) X(qr, Para) X(qj, Para) X(qd, Para) X(li, Para) X(lin, Para) \
    X(ri, Para) X(rin, Para) X(fi, Para) X(sb, Para) X(sa, Para) X(sl, Para) X(slmult, Para) \
    X(pagebb, Para) X(ls, Para) X(ilvl, Para) X(emdash, Para) X(endash, Para) X(bullet, Para) \
    X(lquote, Para) X(rquote, Para) X(ldblquote, Para) X(rdblquote, Para) X(emspace, Para) \
    X(enspace, Para) X(qmspace, Para) X(zwj, Para) X(zwnj, Para) X(ltrmark, Para) X(rtlmark, Para) \
    X(intbl, Table) X(itap, Table) X(cell, Table) X(nestcell, Table) X(nestrow, Table) \
    X(row, Table) X(trowd, Table) X(trgaph, Table) X(trleft, Table) X(cellx, Table) \
    X(clcbpat, Table) X(clvmgf, Table) X(clvmrg, Table) X(clmrg, Table) X(clvertalt, Table) \
    X(clvertalc, Table) X(clvertalb, Table) X(clbrdrt, Table) X(clbrdrl, Table) X(clbrdrb, Table) \
    X(clbrdrr, Table) X(trbrdrt, Table) X(trbrdrl, Table) X(trbrdrb, Table) X(trbrdrr, Table) \
    X(trbrdrh, Table) X(trbrdrv, Table) X(brdrtbl, Table) X(brdrnone, Table) X(brdrnil, Table) \
    X(brdrs, Table) X(brdrth, Table) X(brdrdb, Table) X(brdrdot, Table) X(brdrdash, Table) \
    X(brdrsh, Table) \
    X(paperw, Doc) X(paperh, Doc) X(margl, Doc) X(margr, Doc) X(margt, Doc) X(margb, Doc) \
    X(gutter, Doc) X(landscape, Doc) X(facingp, Doc) X(margmirror, Doc) X(sectd, Doc) \
    X(pgwsxn, Doc) X(pghsxn, Doc) X(marglsxn, Doc) X(margrsxn, Doc) X(margtsxn, Doc) \
    X(margbsxn, Doc) X(guttersxn, Doc) X(lndscpsxn, Doc) X(headery, Doc) X(footery, Doc) \
    X(titlepg, Doc) X(cols, Doc) X(colsx, Doc) X(sbknone, Doc) X(sbkcol, Doc) X(sbkpage, Doc) \
    X(sbkeven, Doc) X(sbkodd, Doc) X(pgnstarts, Doc) X(pgnrestart, Doc) X(pgncont, Doc) \
    X(linex, Doc) X(endnhere, Doc)

// Unknown is 0, and then each listed word follows in list order: fonttbl is 1, colortbl 2 and so
// on. The kind table in the source is indexed by these values.
enum class Word : unsigned short {
    // Returned by lookupWord for letters that are not in the list. Its kind is None, so every
    // predicate gives false for it.
    Unknown,
// Only the name is used here; the kind argument is read by the source's table builder alone.
#define ORVANTO_RTF_ENUM(name, kind) name,
    ORVANTO_RTF_WORDS(ORVANTO_RTF_ENUM)
#undef ORVANTO_RTF_ENUM
};

// Matches the letters exactly against the list's spellings, which carry no backslash and no
// parameter: "fs" gives Word::fs, while "FS", "\fs" or "fs24" give Word::Unknown.
Word lookupWord(QByteArrayView letters);
// True only for words listed with kind Dest. Words of kind Other, such as u, red or pngblip, give
// false from all five predicates.
bool isDestinationWord(Word word);
bool isCharacterWord(Word word);
bool isParagraphWord(Word word);
// True for row and cell words, including border words such as brdrs, since all of them are listed
// as Table.
bool isTableWord(Word word);
// True for page and section layout words (kind Doc), such as paperw, margl or sectd.
bool isDocumentWord(Word word);

} // namespace orvanto::rtf
