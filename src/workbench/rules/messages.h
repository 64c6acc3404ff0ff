#pragma once

// The fixed texts of the workbench's message boxes and notices, built in one place so that
// each is written once, exactly. Line breaks are CR LF.

#include <QString>
#include <QStringList>

namespace orvanto {

// ---- Translation ----------------------------------------------------------------------------

// The source script is empty: universal translation, then direct translation.
QString universalTranslationEmptySourceText();
QString directTranslationEmptySourceText();

// Balloon titles and text when a translation applied no entry.
QString universalNoReplacementTitle();
QString directNoReplacementTitle();
QString directNoReplacementText();

// Balloon title when entries were applied: the count, then " REMPLACEMENT(S)".
QString replacementCountTitle(qsizetype count);

// ---- Dictionaries ---------------------------------------------------------------------------

// Asked before all four dictionaries are tidied.
QString tidyAllDictionariesConfirmationText();

// A dictionary page's new label that another dictionary already saves under: that dictionary's
// label as its tab shows it, its name ("EXTERNE", "INTERNE", "VELMORA") and the file both would
// be written to.
QString dictionaryLabelTakenText(const QString &label, const QString &otherDictionary);

// The restore would give a dictionary page (its name, the label it would take) the file another
// dictionary saves to: the page takes another label instead, and loads that label's working
// copy when there is one.
QString restoredLabelTakenText(const QString &dictionary, const QString &label, const QString &otherDictionary,
                               const QString &labelTaken);

// The help button of the dictionaries panel.
QString dictionariesHelpText();

// ---- Universal questions --------------------------------------------------------------------

// Asked before the question list is rebuilt from the external dictionary's keys.
QString rebuildQuestionsWarningText(qsizetype availableKeys);
// The shorter form of the same question, without a count.
QString rebuildQuestionsShortWarningText();
// Asked before the Velmora dictionary's keys are appended to the question list.
QString completeQuestionsFromVelmoraWarningText(qsizetype availableKeys);

// ---- Scripts --------------------------------------------------------------------------------

// Shown after the whole internal script went to the clipboard: the script's first 500
// characters follow a line of 70 hyphens.
QString internalScriptCopiedText(const QString &internalScript);

// Shown after a script was written as plain text (Windows-1252, what Velmora reads) with "?" in
// place of characters that code page cannot hold: names the file and those characters, each
// with its code so that invisible ones can be found too; after the first twenty, a count.
QString unwritableCharactersWarningText(const QString &path, const QStringList &characters);

// ---- Configuration --------------------------------------------------------------------------

// The failures of a save that went on after them (the close's), each on its own: one failure is
// shown as it is; several under a line that counts them, a blank line between two.
QString failedSavesText(const QStringList &failures);

// ---- Files kept before a save replaced them ------------------------------------------------

// The title of the notice that tells which file a save kept, and under which name.
QString keptCopyNoticeTitle();
// The file held what the window had neither read there nor written there.
QString keptCopyNoticeText(const QString &file, const QString &backup);
// The save cut values of the file at their first ":" (the first few named, then a count).
QString cutValuesKeptNoticeText(const QString &file, const QString &backup, const QStringList &values);
// The save wrote "?" for characters that the file held.
QString lostCharactersKeptNoticeText(const QString &file, const QString &backup, const QStringList &characters);

// ---- File list and backup -------------------------------------------------------------------

// A rename that the file system refused.
QString renameErrorText(const QString &selectedPath, const QString &newPath);

// Asked before the backup, and shown after it with the number of files copied and the backup
// folder (with its trailing delimiter), then, when some could not be copied, their number and
// the error of each (after the first twenty, a count).
QString backupConfirmationText();
QString backupDoneText(qsizetype copiedFiles, const QString &backupFolder, const QStringList &notCopied = {});

} // namespace orvanto
